/*
 * Checks the golden bullet, the slow-motion shot that a gun makes when it hits the last soldier.
 * One test fires a real gun and counts what comes out; the other two instantiate the "golden"
 * template and steer it by message, first the aimed point, then the target object. All three
 * follow the flight through the static is_golden_bullet flag, running frames until it clears, and
 * then look at damage, time scale or leftover objects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerProbes.h"
#include "core/Tags.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/Gun.h"
#include "player/goBack_to_player.h"
#include "player/golden_effect_controller.h"
#include "player/player_bullet_mover.h"

using game::golden_effect_controller;
using game::Gun;
using player_probes::Receiver;

class GoldenBullet : public player_probes::Range {
 protected:
  void TearDown() override {
    // The flag is static and outlives the world, so a shot still in flight at the end of a test
    // would otherwise leak into the next one.
    golden_effect_controller::is_golden_bullet = false;
    Range::TearDown();
  }
  // Runs frames until the camera is back (or a limit).
  void until_returned() {
    // A flag that is already false ends the loop before the first frame, and the cap of 600 keeps
    // a stuck shot from hanging the test, so callers must check the result themselves.
    for (int i = 0; i < 600 && golden_effect_controller::is_golden_bullet; ++i) frames(1);
  }
  engine::Object* player() {
    auto* p = engine::create_object("player");
    p->set_tag(game::tags::kPlayer);
    return p;
  }
};

TEST_F(GoldenBullet, OnlyAHitOnTheLastSoldierMakesOneAndOnlyTheLauncherFiresToo) {
  struct Case {
    int soldiers;
    bool launcher;
    int golden, projectiles;
  };
  for (const Case& c : {Case{2, false, 0, 1}, Case{1, false, 1, 0}, Case{1, true, 1, 1}}) {
    // Each case needs a fresh world, so the fixture's SetUp and TearDown are run by hand; gtest
    // has already run SetUp once and runs TearDown once more at the end.
    SetUp();
    engine::Object* s = soldier(40);
    if (c.soldiers == 2) soldier(40)->set_position({30, 0, 40});
    Gun* g = gun(false, false, c.launcher);
    frames(2);
    fire(g);
    EXPECT_EQ(count_of<game::golden_effect_controller>(), c.golden) << c.soldiers << " " << c.launcher;
    EXPECT_EQ(count_of<game::player_bullet_mover>(), c.projectiles) << c.soldiers << " " << c.launcher;
    if (c.golden) {
      EXPECT_EQ(engine::time().time_scale(), 0.5f);
      until_returned();
      const auto& got = s->get<Receiver>()->damage;  // the launcher's projectile may land first
      EXPECT_EQ(std::count(got.begin(), got.end(), golden_effect_controller::kKillDamage), 1);
    }
    TearDown();
  }
}

TEST_F(GoldenBullet, AnyOtherTargetTakesNoDamageButTheShotEndsAndTheCameraReturns) {
  player();
  engine::Object* crate = target(game::tags::kBlocker, 30);
  auto* probe = crate->add<Receiver>();
  engine::Object* bullet =
      engine::instantiate(engine::TemplateLibrary::instance().get("golden"), {0, 0, 0}, engine::identity_rotation());
  bullet->send_message("set_final_target", engine::Vec3(0, 0, 29));
  bullet->send_message("set_final_gb", crate);
  EXPECT_TRUE(golden_effect_controller::is_golden_bullet);
  until_returned();
  EXPECT_TRUE(probe->damage.empty());
  EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
  EXPECT_EQ(engine::time().time_scale(), 1.f);
  EXPECT_EQ(count_of<game::goBack_to_player>(), 0) << "the camera object is removed on its return";
}

TEST_F(GoldenBullet, ATargetThatVanishesInFlightEndsTheShot) {
  player();
  engine::Object* s = soldier(300);
  engine::Object* bullet =
      engine::instantiate(engine::TemplateLibrary::instance().get("golden"), {0, 0, 0}, engine::identity_rotation());
  bullet->send_message("set_final_target", engine::Vec3(0, 0, 299));
  bullet->send_message("set_final_gb", s);
  // Two frames put the shot in flight, still far short of a target 300 units away, before that
  // target goes.
  frames(2);
  engine::destroy(s);
  until_returned();
  EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
  EXPECT_EQ(engine::time().time_scale(), 1.f);
  EXPECT_EQ(count_of<game::golden_effect_controller>(), 0);
}
