#pragma once
// A battlefield for vehicle tests: walkable ground, the player 60 m off, the
// HUD in play, an announcer that records, the repository's templates, and
// point lists tagged as the levels tag them.
#include <string>
#include <vector>

#include "VehicleProbes.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "mission/class_of_trans.h"
#include "testing/GameWorld.h"

class VehicleWorld : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    create_ground(200, true);
    player = create_player({0, 1.6f, -60});
    create_tagged("hud", game::tags::kInGameGui)->add<game::InGameGUI>();
    voice = create_tagged("announcer", game::tags::kInteractiveSound)->add<vehicle_probes::Voice>();
  }

  // A class_of_trans on an object with the tag, one child point per position.
  game::class_of_trans* point_list(engine::Tag tag, const std::vector<engine::Vec3>& at) {
    auto* holder = create_tagged(std::string(tag.name()), tag);
    auto* list = holder->add<game::class_of_trans>();
    for (const auto& p : at) {
      auto* point = engine::create_object(std::string(tag.name()) + "_point", holder);
      point->set_position(p);
      list->trasn.emplace_back(point);
    }
    return list;
  }
  engine::Object* spawn(const std::string& name, const engine::Vec3& at = {0, 0, 0}) {
    return engine::instantiate(engine::load_template(name), at, engine::identity_rotation());
  }

  engine::Object* player = nullptr;
  vehicle_probes::Voice* voice = nullptr;
};
