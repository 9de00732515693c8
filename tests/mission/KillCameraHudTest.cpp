// The HUD keeps out of the golden bullet's camera and comes back afterwards,
// unless the shot ended the mission.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "player/golden_effect_controller.h"
#include "testing/GameWorld.h"

using game::golden_effect_controller;

// Both flags the tests set are static and outlive the scene, so they are cleared after each test,
// even one that failed halfway.
class KillCameraHud : public testing_support::GameWorld {
 protected:
  void TearDown() override {
    golden_effect_controller::is_golden_bullet = false;
    game::game_data::is_game_end = false;
    GameWorld::TearDown();
  }
  // The lookup finds active objects only, so this is false for an object that exists but is
  // hidden.
  static bool shown(const char* name) { return engine::world().find_object(name) != nullptr; }
};

TEST_F(KillCameraHud, TheHudHidesWhileTheGoldenBulletFliesAndReturnsUnlessTheMissionEnded) {
  for (bool mission_ends : {false, true}) {
    SCOPED_TRACE(mission_ends ? "the shot ends the mission" : "vehicles are left");
    game::game_data::is_game_end = false;
    write_asset("scenes/hud.json", R"({"objects": [{"name": "hider", "components": [
      {"type": "hide_during_kill_camera", "hidden": ["#hud", "#buttons", "#closed"]}]},
      {"id": "hud", "name": "hud"}, {"id": "buttons", "name": "buttons"},
      {"id": "closed", "name": "closed", "active": false}]})");
    engine::scenes().load("hud");
    frames(1);
    golden_effect_controller::is_golden_bullet = true;
    frames(2);
    EXPECT_FALSE(shown("hud"));
    EXPECT_FALSE(shown("buttons"));
    // The end of the mission is set before the bullet flag drops, so the hider already knows it
    // when it decides whether to bring the HUD back.
    game::game_data::is_game_end = mission_ends;
    golden_effect_controller::is_golden_bullet = false;
    frames(2);
    EXPECT_EQ(shown("hud"), !mission_ends);
    EXPECT_EQ(shown("buttons"), !mission_ends);
    // The closed panel is on the hider's list too, so restoring the whole list blindly would
    // wrongly open it.
    EXPECT_FALSE(shown("closed"));  // what was hidden before stays hidden
  }
}
