#pragma once
// A battlefield for soldier tests: ground, the player and camera 30 m away,
// the HUD in play, the announcer, and the repository's soldier templates.
#include <string>

#include "EnemyProbes.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "testing/GameWorld.h"

class SoldierWorld : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    auto* ground = engine::create_object("ground");
    ground->set_position({0, -0.5f, 0});
    ground->add<engine::BoxCollider>()->size = {200, 1, 200};
    player = engine::create_object("Player");
    player->set_tag(game::tags::kPlayer);
    player->set_position({0, 1.6f, -30});
    camera = engine::create_object("camera");
    camera->set_tag(game::tags::kMainCamera);
    camera->set_position({0, 1.7f, -30});
    auto* hud = engine::create_object("hud");
    hud->set_tag(game::tags::kInGameGui);
    gui = hud->add<game::InGameGUI>();
    auto* voice = engine::create_object("announcer");
    voice->set_tag(game::tags::kInteractiveSound);
    announcer = voice->add<enemy_probes::Announcer>();
  }

  engine::Object* spawn(const std::string& name, const engine::Vec3& at = {0, 0, 0}) {
    return engine::instantiate(engine::load_template(name), at, engine::identity_rotation());
  }
  static int count_named(const std::string& name) {
    int n = 0;
    for (engine::Object* o : engine::find_all_with_tag(game::tags::kParticle)) n += o->name() == name;
    return n;
  }

  engine::Object* player = nullptr;
  engine::Object* camera = nullptr;
  game::InGameGUI* gui = nullptr;
  enemy_probes::Announcer* announcer = nullptr;
};
