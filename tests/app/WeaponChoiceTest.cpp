// The bot's choice of gun per target, among the guns the player owns (the
// WEAPON button cycles only through those).
#include <gtest/gtest.h>

#include "app/WeaponChoice.h"
#include "core/PrefKeys.h"
#include "testing/GameWorld.h"

namespace {

using app::Target;
using app::TargetKind;
using app::Weapon;
using app::WeaponChoice;

Target target(TargetKind kind, float distance) {
  Target t;
  t.kind = kind;
  t.distance = distance;
  return t;
}

class WeaponChoiceTest : public testing_support::GameWorld {};

TEST_F(WeaponChoiceTest, EachTargetGetsTheBestOwnedGun) {
  struct Case {
    std::vector<int> bought;  // shop numbers: 2 automatic rifle, 3 machine gun
    int rockets;
    // One expected gun for each call in the loop below, in the same order. The far soldier is
    // asked about twice at 85: with 0 as the second argument the sniper rifle is right, with 1 the
    // close-range choice is.
    Weapon quiet_far_soldier, near_soldier, fighting_soldier, helicopter, humvee, structure;
  };
  using W = Weapon;
  // With both guns bought the machine gun goes before the automatic rifle, and with neither the
  // sniper rifle fills in. Rockets decide only the helicopter: 5 give the launcher, 0 do not,
  // while the humvee gets the launcher even at 0.
  const Case cases[] = {
      {{2, 3}, 0, W::sniper_rifle, W::machine_gun, W::machine_gun, W::machine_gun, W::rocket_launcher, W::machine_gun},
      {{2}, 0, W::sniper_rifle, W::auto_rifle, W::auto_rifle, W::auto_rifle, W::rocket_launcher, W::auto_rifle},
      {{},
       5,
       W::sniper_rifle,
       W::sniper_rifle,
       W::sniper_rifle,
       W::rocket_launcher,
       W::rocket_launcher,
       W::sniper_rifle},
      {{}, 0, W::sniper_rifle, W::sniper_rifle, W::sniper_rifle, W::sniper_rifle, W::rocket_launcher, W::sniper_rifle},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh world, or the guns bought for {2, 3} would still be owned in the
    // later cases. This runs on top of the framework's own SetUp and TearDown.
    SetUp();
    for (int w : c.bought) game::set(game::keys::weapons_unlocked(w), 1);
    game::set(game::keys::rocket_count, c.rockets);
    SCOPED_TRACE(::testing::Message() << c.bought.size() << " bought, " << c.rockets << " rockets");
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::soldier, 85), 0), c.quiet_far_soldier);
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::soldier, 40), 0), c.near_soldier);
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::soldier, 85), 1), c.fighting_soldier);
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::helicopter, 130), 3), c.helicopter);
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::humvee, 90), 0), c.humvee);
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::structure, 110), 0), c.structure);
    TearDown();
  }
}

}  // namespace
