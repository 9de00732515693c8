/*
 * Mounts a gun with two muzzles on a vehicle and checks when it fires, where it aims and how it
 * alternates between bullets and rockets. Bullets and rockets are small templates carrying a
 * probe, which reports each shot's target and name into the fixture's two vectors. The tests steer
 * the gun by the player's distance, by messages and by the GUI's Mode, then step frames and judge
 * the shots by those vectors.
 */
#include <gtest/gtest.h>

#include "FightProbes.h"
#include "core/Tags.h"
#include "enemies/enemy_weapon_controller.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "testing/GameWorld.h"

using fight_probes::ShotProbe;
using game::enemy_weapon_controller;

class WeaponController : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The probe reaches the fixture through static pointers, set before any shot can be made.
    // TearDown sets them back to null because the vectors are destroyed with the fixture.
    ShotProbe::targets = &targets;
    ShotProbe::names = &names;
    auto& lib = engine::TemplateLibrary::instance();
    lib.define("bullet",
               R"({"name": "bullet", "components": [{"type": "enemy_bullet_mover"}, {"type": "ShotProbe"}]})");
    lib.define("rocket", R"({"name": "rocket", "components": [{"type": "enemy_bullet_mover", "is_rocket": true},
      {"type": "ShotProbe"}]})");
    hud = create_tagged("hud", game::tags::kInGameGui);
    gui = hud->add<game::InGameGUI>();
    player = create_player({0, 0, 30});
    player->add<fight_probes::DamageProbe>();
    camera_sounds = create_tagged("camera", game::tags::kMainCamera)->add<fight_probes::SoundProbe>();
  }
  void TearDown() override {
    ShotProbe::targets = nullptr;
    ShotProbe::names = nullptr;
    GameWorld::TearDown();
  }
  // A vehicle with its gun on a child and two muzzles.
  enemy_weapon_controller* weapon(bool rockets) {
    // The muzzles are named by id, "#m0" and "#m1", and resolve to the gun's own children. The
    // rockets argument is spliced into the JSON as the bare word true or false, so has_rocket is
    // read as a boolean and not as a string.
    engine::TemplateLibrary::instance().define("vehicle", std::string(R"({"name": "vehicle", "children": [
      {"name": "gun", "position": [0, 2, 0], "components": [{"type": "enemy_weapon_controller",
        "min_distance": 20, "bullet_prefab": "bullet", "rocket_prefab": "rocket",
        "bullet_pos": ["#m0", "#m1"], "has_rocket": )") + (rockets ? "true" : "false") +
                                                              R"(}],
       "children": [{"id": "m0", "position": [1, 0, 0]}, {"id": "m1", "position": [-1, 0, 0]}]}]})");
    engine::Object* v = engine::instantiate(engine::load_template("vehicle"), {}, engine::identity_rotation());
    return v->find_child("gun")->get<enemy_weapon_controller>();
  }
  engine::Object* hud = nullptr;
  game::InGameGUI* gui = nullptr;
  engine::Object* player = nullptr;
  fight_probes::SoundProbe* camera_sounds = nullptr;
  std::vector<engine::Vec3> targets;
  std::vector<std::string> names;
};

TEST_F(WeaponController, FiresOnceThePlayerIsInRangeAtMostOncePerFrame) {
  weapon(false);
  frames(30, 0.2f);
  EXPECT_TRUE(names.empty());  // 30 away, range 20
  player->set_position({0, 0, 15});
  frames(30, 0.2f);
  // In range by the fifth frame; then a bullet every frame, however long the frame.
  EXPECT_GE(names.size(), 24u);
  EXPECT_LE(names.size(), 29u);
  for (const auto& t : targets) {
    // Around the stand point taken at start, not where the player went.
    EXPECT_TRUE(t.x >= 0 && t.x <= 3 && t.y >= 0 && t.y <= 3 && t.z == 30) << t.x << " " << t.y << " " << t.z;
  }
}

TEST_F(WeaponController, StartFiringFiresOutOfRangeAndAPauseHoldsIt) {
  enemy_weapon_controller* w = weapon(false);
  frames(1);
  // The player is still 30 away and the range is 20, so the shots counted below come from the
  // message alone.
  w->object().send_message("start_firing");
  frames(10, 0.1f);
  EXPECT_GE(names.size(), 9u);
  gui->Mode = 1;
  frames(1, 0.1f);  // the last copy starts in this frame
  // Counted one frame after the pause begins, because a shot already under way may still appear in
  // that frame.
  const std::size_t fired = names.size();
  frames(10, 0.1f);
  EXPECT_EQ(names.size(), fired);
  gui->Mode = 0;
  frames(2, 0.1f);
  EXPECT_GT(names.size(), fired);
}

TEST_F(WeaponController, GetPlayerPosMovesTheAim) {
  enemy_weapon_controller* w = weapon(false);
  frames(1);
  // Moving the player does not shift the aim by itself; the message makes the gun read the
  // position again, and player_pos is checked before any frame runs.
  player->set_position({50, 0, 0});
  w->object().send_message("get_player_pos");
  EXPECT_TRUE(engine::same_point(w->player_pos, {50, 0, 0}));
}

TEST_F(WeaponController, ARocketGunSwitchesModesAfterFiftyBulletsOrARocket) {
  enemy_weapon_controller* w = weapon(true);
  frames(1);
  EXPECT_FLOAT_EQ(w->rocket_fire_rate, 3);
  w->object().send_message("start_firing");
  // 3000 frames of 0.05 s are 150 s, long enough for several changes between bullets and rockets.
  frames(3000, 0.05f);
  // Runs of bullets between rockets are whole multiples of 50; every rocket is followed by a new draw.
  int rockets = 0, run = 0, bullet_runs = 0;
  // run counts the bullets since the last rocket. After 100 bullets a rocket finds 100 % 50 = 0
  // and closes one run; two rockets in a row leave run at 0 and check nothing. Bullets after the
  // last rocket are not checked, since the end of the test may cut that run short.
  for (const auto& n : names) {
    if (n == "bullet") {
      ++run;
      continue;
    }
    ++rockets;
    if (run > 0) {
      EXPECT_EQ(run % 50, 0) << run;
      ++bullet_runs;
    }
    run = 0;
  }
  EXPECT_GE(rockets, 5);
  EXPECT_GE(bullet_runs, 2);
  EXPECT_EQ(camera_sounds->heavy_fire, 1);  // at the first bullet only
  // Two finished runs of at least 50 bullets each make 100.
  EXPECT_GE(w->bullet_counter, 100);
}
