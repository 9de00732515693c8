#pragma once
// Fixture for the promotion layer: links go to a recorder instead of the
// desktop, fetches to a fake, and the layer's statics start fresh. The
// player has answered the consent question, so the network may be used.
#include <string>
#include <vector>

#include "engine/platform/AdService.h"
#include "engine/platform/LinkOpener.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "promotion/Device.h"
#include "promotion/PromoFetch.h"
#include "promotion/links.h"
#include "promotion/more_games.h"
#include "testing/GameWorld.h"

namespace promo_test {

class PromoWorld : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    reset();
    engine::ads::set_consent(true);
  }
  void TearDown() override {
    GameWorld::TearDown();
    reset();
  }
  static void reset() {
    engine::LinkOpener::reset();
    engine::ads::reset();
    engine::LinkOpener::set_launcher([](const std::string&) { return true; });
    game::PromoFetch::set_fetcher(nullptr);
    game::links::reset_statics();
    game::more_games::counter = 0;
    game::Device::current = game::device_os::desktop;
  }
  // Loads a scene of these objects (the JSON list's inside) and runs a frame.
  void open_scene(const std::string& objects, const std::string& name = "promo") {
    write_asset("scenes/" + name + ".json", "{\"objects\": [" + objects + "]}");
    engine::scenes().load(name);
    frames(1);
  }
  static engine::Object* any_named(const std::string& name) {
    for (auto& o : engine::world().objects())
      if (o->name() == name) return o.get();
    return nullptr;
  }
  static bool shown(const std::string& name) {
    engine::Object* o = any_named(name);
    return o && o->active_in_hierarchy();
  }
  static const std::vector<std::string>& opened() { return engine::LinkOpener::opened(); }
};

}  // namespace promo_test
