#include <gtest/gtest.h>

#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/game_starter.h"
#include "testing/GameWorld.h"

using game::GameManager;

// A level with a helicopter and a humvee (level 39: three waves) played through
// by sending what the player's weapons would send: every soldier shot dead,
// every helicopter hit by an air strike, every humvee by a rocket's impact.
class VehicleLevel : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  static std::vector<engine::Object*> tagged(engine::Tag tag) { return engine::find_all_with_tag(tag); }
};

TEST_F(VehicleLevel, IsWonOnceEverySoldierAndVehicleIsDestroyed) {
  GameManager::level_no = 39;
  engine::scenes().load("assult_scene");
  frames(2);
  engine::world().find_component<game::game_starter>()->start_the_game();
  auto* manager = engine::world().find_component<GameManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->max_heli, 1);
  ASSERT_EQ(manager->max_humvee, 1);

  int helis_seen = 0, humvees_seen = 0;
  for (int second = 0; second < 90 && !manager->game_end_called; ++second) {
    frames(30, 1.f / 30);
    for (engine::Object* v : tagged(game::tags::kEnemy)) {
      const bool heli = v->name() == "enemy_heli";
      helis_seen += heli;
      humvees_seen += !heli;
      v->send_message(heli ? "damage_is" : "explode", 4000, engine::Send::dont_require_receiver);
    }
    for (engine::Object* s : tagged(game::tags::kEnemySoldier)) s->send_message("damage_is", 1000.f);
  }
  frames(30, 1.f / 30);  // the result reaches the interface 0.4 s later
  EXPECT_EQ(helis_seen, 1);
  EXPECT_EQ(humvees_seen, 1);
  EXPECT_EQ(GameManager::heli_destroyed, 1);
  EXPECT_EQ(GameManager::humvee_destroyed, 1);
  EXPECT_TRUE(GameManager::waves_completed);
  EXPECT_TRUE(manager->game_end_called);
  EXPECT_TRUE(manager->is_game_status);
  EXPECT_GE(GameManager::soldier_killed, 2 + 2 * 3);  // the battlefield's two and two waves of 3 or more
}
