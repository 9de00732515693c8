/*
 * Puts a WeaponLauncher into a small world and checks what its Shoot calls leave behind. The tests
 * set the launcher's public fields, let time pass in frames and then count the objects named
 * "shot" or "bullet", so those names are the link between launcher and assertions. Reloading and
 * target lock move on with the frames, not with Shoot, which is why frames run before the state is
 * read.
 */
#include <gtest/gtest.h>

#include "LauncherRange.h"
#include "PlayerProbes.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "mission/enemy_spawner.h"
#include "player/MoverMissile.h"
#include "player/WeaponLauncher.h"

using game::WeaponLauncher;

class Launcher : public launcher_range::Range {
 protected:
  // Each try comes a quarter second after the last, past the fire rate.
  void shoot_frames(WeaponLauncher* l, int tries) {
    for (int i = 0; i < tries; ++i) {
      frames(1, 0.25f);
      l->Shoot();
    }
  }
};

TEST_F(Launcher, MissileLauncherSpendsTheMissionAllowanceAndShowsWhatIsLeft) {
  struct Case {
    int allowance;
    int shots;
  };
  // With an allowance of 3, five tries give three shots and the display reads 2, 1, 0, 0, 0. With
  // 0 the first try already fires nothing.
  for (Case c : {Case{0, 0}, Case{3, 3}}) {
    SCOPED_TRACE(c.allowance);
    game::enemy_spawner::max_rockets = c.allowance;
    WeaponLauncher* l = launcher();
    l->is_rocket_launcher = true;
    // Endless ammunition takes the magazine out of play, so the mission allowance is the one limit
    // left to stop a shot.
    l->InfinityAmmo = true;
    frames(1);
    EXPECT_EQ(gui->rocket_remaining, c.allowance);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
      shoot_frames(l, 1);
      shown.push_back(gui->rocket_remaining);
    }
    EXPECT_EQ(count_named("shot"), c.shots);
    if (c.allowance == 3) {
      EXPECT_EQ(shown, (std::vector<int>{2, 1, 0, 0, 0}));
    }
    // Both cases share one world. Shots left over from this case would be counted in the next one.
    for (auto& o : engine::world().objects())
      if (o->name() == "shot" || o.get() == &l->object()) engine::destroy(o.get());
    frames(1);
  }
}

TEST_F(Launcher, EmptyMagazineReloadsAfterReloadTimeButAnEndlessOneNeverDoes) {
  WeaponLauncher* l = launcher();
  l->Ammo = l->AmmoMax = 2;
  l->ReloadTime = 1;
  shoot_frames(l, 2);
  frames(1, 0.25f);
  EXPECT_TRUE(l->Reloading);
  l->Shoot();
  EXPECT_EQ(count_named("shot"), 2) << "no shot while the magazine is empty";
  EXPECT_GT(l->ReloadingProcess, 0);
  // Four quarter seconds make up the whole ReloadTime of 1 s, after which the magazine is back at
  // AmmoMax.
  frames(4, 0.25f);
  EXPECT_FALSE(l->Reloading);
  EXPECT_EQ(l->Ammo, 2);

  WeaponLauncher* endless = launcher("endless");
  endless->InfinityAmmo = true;
  shoot_frames(endless, 6);
  // The first launcher's two shots still exist, so the count runs on to 8.
  EXPECT_EQ(count_named("shot"), 2 + 6);
  EXPECT_FALSE(endless->Reloading);
}

TEST_F(Launcher, SeekerLocksOnATargetAheadAndHandsItToTheMissile) {
  engine::TemplateLibrary::instance().define(
      "seeking", R"({"name": "seeking", "components": [{"type": "MoverMissile", "LifeTime": 30}]})");
  probe(game::tags::kEnemy, {0, 0, -50});  // behind: never locked on to
  engine::Object* ahead = probe(game::tags::kEnemy, {5, 0, 60});
  WeaponLauncher* l = launcher();
  l->Seeker = true;
  l->Missile = engine::TemplateLibrary::instance().get("seeking");
  // Eight frames of 0.3 s give 2.4 s for the lock to complete.
  frames(8, 0.3f);  // past TimeToLock
  ASSERT_EQ(l->target.get(), ahead);
  l->Shoot();
  auto missiles = engine::world().find_all_components<game::MoverMissile>();
  // An assertion that stops the test, because the next lines read element 0.
  ASSERT_EQ(missiles.size(), 1u);
  EXPECT_EQ(missiles[0]->Target.get(), ahead);
  EXPECT_EQ(missiles[0]->Owner.get(), &l->object());

  ahead->set_position({0, 0, 250});  // beyond DistanceLock
  frames(1);
  EXPECT_EQ(l->target.get(), nullptr);
}

// An ordinary launcher's player bullet knows only the point it flies to: it
// hurts nothing there and is gone by the end of its own time limit, hit or miss.
TEST_F(Launcher, PlayerBulletWithOnlyATargetPointDeliversNothing) {
  engine::Object* soldier = engine::create_object("soldier");
  soldier->set_tag(game::tags::kEnemySoldier);
  soldier->set_position({0, 0, 40});
  soldier->add<engine::BoxCollider>()->size = engine::Vec3(4.f);
  auto* hurt = soldier->add<player_probes::Receiver>();
  for (bool on_target : {true, false}) {
    SCOPED_TRACE(on_target);
    // An inactive soldier leaves the target point empty, which makes the second round the miss.
    soldier->set_active(on_target);
    WeaponLauncher* l = launcher();
    l->player_bullet = engine::TemplateLibrary::instance().get("bullet");
    shoot_frames(l, 1);
    ASSERT_EQ(count_named("bullet"), 1);
    frames(130);
    EXPECT_EQ(count_named("bullet"), 0);
    EXPECT_EQ(count_named("shot"), 0) << "the bullet replaces the missile";
    engine::destroy(&l->object());
  }
  EXPECT_TRUE(hurt->damage.empty());
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}
