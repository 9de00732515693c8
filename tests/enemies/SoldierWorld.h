/*
 * Sets up the same scene before each test and keeps pointers to its player, camera, HUD and
 * announcer for the derived fixtures. Those call this SetUp first, then spawn soldiers from
 * templates and advance the world by frames.
 */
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
    // Set before any spawn, which asks for templates by name.
    engine::assets::set_root(testing_support::repo_assets());
    create_ground();
    player = create_player({0, 1.6f, -30}, "Player");
    camera = create_tagged("camera", game::tags::kMainCamera, {0, 1.7f, -30});
    gui = create_tagged("hud", game::tags::kInGameGui)->add<game::InGameGUI>();
    announcer = create_tagged("announcer", game::tags::kInteractiveSound)->add<enemy_probes::Announcer>();
  }

  engine::Object* spawn(const std::string& name, const engine::Vec3& at = {0, 0, 0}) {
    return engine::instantiate(engine::load_template(name), at, engine::identity_rotation());
  }
  static int count_named(const std::string& name) {
    int n = 0;
    // Adds 1 for each match. Only objects tagged as particles are looked at, so a namesake with
    // another tag isn't counted.
    for (engine::Object* o : engine::find_all_with_tag(game::tags::kParticle)) n += o->name() == name;
    return n;
  }

  engine::Object* player = nullptr;
  engine::Object* camera = nullptr;
  game::InGameGUI* gui = nullptr;
  enemy_probes::Announcer* announcer = nullptr;
};
