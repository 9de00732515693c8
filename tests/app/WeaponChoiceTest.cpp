// The bot's choice of gun per target; the cycle order is the WEAPON button's.
#include <gtest/gtest.h>

#include "app/WeaponChoice.h"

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

TEST(WeaponChoice, AQuietFarSoldierGetsTheScopedRifleAndAFightTheMachineGun) {
  EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::soldier, 85), 0), Weapon::sniper_rifle);
  EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::soldier, 85), 1), Weapon::machine_gun);
  EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::soldier, 40), 0), Weapon::machine_gun);
}

TEST(WeaponChoice, HumveesGetTheLauncherHelicoptersAndStructuresTheMachineGun) {
  for (int fighting : {0, 5}) {
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::humvee, 90), fighting), Weapon::rocket_launcher);
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::helicopter, 130), fighting), Weapon::machine_gun);
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::structure, 110), fighting), Weapon::machine_gun);
    // With rockets in hand a helicopter is one rocket's work; the rest is as before.
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::helicopter, 130), fighting, true), Weapon::rocket_launcher);
    EXPECT_EQ(WeaponChoice::for_target(target(TargetKind::structure, 110), fighting, true), Weapon::machine_gun);
  }
}

}  // namespace
