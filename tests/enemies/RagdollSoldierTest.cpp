// The ragdoll soldier: it goes limp pushed along the shot that killed it,
// and hands the alarm, survived hits and golden pauses to its behaviours.
#include <gtest/gtest.h>

#include "SoldierWorld.h"
#include "enemies/enemy_attacking_1.h"
#include "enemies/enemy_damage.h"
#include "enemies/enemy_movement2.h"
#include "engine/anim/Animator.h"
#include "engine/physics/HumanoidRagdoll.h"
#include "engine/physics/RagdollBodyPart.h"
#include "engine/physics/Rigidbody.h"
#include "mission/GameManager.h"

using game::enemy_damage;
using game::GameManager;

// Spawns one ragdoll soldier per test and runs two short frames before the test body. Bones are
// found by their path below the soldier, and index_of gives the number that enemy_damage::parts
// uses for a hit bone. The path must exist and the bone must carry a RagdollBodyPart, as neither
// pointer is checked.
class RagdollSoldier : public SoldierWorld {
 protected:
  void SetUp() override {
    SoldierWorld::SetUp();
    soldier = spawn("enemy_ragdoll_soldier", {0, 0, 0});
    damage = soldier->get<enemy_damage>();
    frames(2, 0.02f);
  }
  engine::Object* bone(const char* path) const { return soldier->find_child(path); }
  int index_of(const char* path) const { return bone(path)->get<engine::RagdollBodyPart>()->index; }

  engine::Object* soldier = nullptr;
  enemy_damage* damage = nullptr;
};

TEST_F(RagdollSoldier, KillingShotThrowsTheHitPartAlongItsRay) {
  auto* ragdoll = soldier->get<engine::HumanoidRagdoll>();
  ASSERT_EQ(ragdoll->parts().size(), 11u);
  EXPECT_FALSE(ragdoll->limp());
  // What the gun writes on a shot at the head from the player's side.
  damage->ray = {{0, 1.7f, -30}, {0, 0, 1}};
  // The ray and the parts must be written before the message, because the killing hit takes its
  // push from them.
  damage->parts = {index_of("hips/spine/head")};
  soldier->send_message("damage_is", 60.f);
  // Damage adds up: the soldier survives the first 60 and falls at 120.
  EXPECT_FALSE(ragdoll->limp());
  soldier->send_message("damage_is", 60.f);
  EXPECT_TRUE(ragdoll->limp());
  EXPECT_EQ(damage->ragdoll_force_value, 100);
  EXPECT_FALSE(soldier->get<engine::Animator>()->enabled());
  // The push shows up as velocity only once a frame has run.
  frames(1, 0.02f);
  auto speed = [&](const char* p) { return bone(p)->get<engine::Rigidbody>()->velocity(); };
  EXPECT_GT(speed("hips/spine/head").z, 1);
  // Comparing the head with a shin shows that the push goes to the listed part and is not spread
  // evenly over the body.
  EXPECT_GT(glm::length(speed("hips/spine/head")), 2 * glm::length(speed("hips/thigh_l/shin_l")));
  frames(100, 0.02f);
  EXPECT_LT(bone("hips")->position().y, 0.5f);  // lying on the ground
  // The ray points along +z, so the fallen head must lie on that side.
  EXPECT_GT(bone("hips/spine/head")->position().z, 0.3f);
  EXPECT_EQ(announcer->lines, (std::vector<std::string>{"enemy_die_play", "play_you_spotted"}));
}

TEST_F(RagdollSoldier, KilledBeforeAnyBodyHitGoesLimpAndCountsOnce) {
  soldier->send_message("damage_is", 10000.f);  // a golden bullet on the head: no parts written
  EXPECT_TRUE(damage->parts.empty());
  EXPECT_TRUE(soldier->get<engine::HumanoidRagdoll>()->limp());
  // A body left kinematic would not move under gravity or forces, so every part is checked.
  for (auto* p : soldier->get<engine::HumanoidRagdoll>()->parts()) EXPECT_FALSE(p->body()->is_kinematic);
  EXPECT_EQ(GameManager::soldier_killed, 1);
}

TEST_F(RagdollSoldier, SecondBarrelBlastCountsNothingButShowsItsEffectAgain) {
  soldier->send_message("die_with_barrel_explosion");
  soldier->send_message("die_with_barrel_explosion");
  EXPECT_EQ(GameManager::soldier_killed, 1);
  EXPECT_EQ(count_named("explosion_effect"), 2);
  // One death gives two lines, as in the shot test above, so the second blast added none.
  EXPECT_EQ(announcer->lines.size(), 2u);
  // This makes 32 frames of 0.05 seconds.
  frames(1.6 / 0.05, 0.05f);
  EXPECT_EQ(count_named("explosion_effect"), 0);  // effects remove themselves
}

TEST_F(RagdollSoldier, BehavioursHearTheAlarmHitsAndTheGoldenPauseOnlyWhileEnabled) {
  auto* move = soldier->add<game::enemy_movement2>();
  auto* attack = soldier->add<game::enemy_attacking_1>();
  // Switched off first, so that finding it enabled later can only come from the alarm.
  attack->set_enabled(false);
  soldier->send_message("damage_is", 30.f);  // standing: the hit reaction while standing
  EXPECT_TRUE(move->is_hitted);
  EXPECT_EQ(move->current_state_name, "hit_state_2");
  soldier->send_message("start_shooting");  // after a hit the alarm changes nothing
  EXPECT_TRUE(move->enabled());
  soldier->send_message("golden_shot_stop_navmesh_agent");
  EXPECT_TRUE(move->golden_bullet_start);
  EXPECT_FALSE(move->is_normal_moving);

  move->set_enabled(false);
  // The first hit left this true; it is reset so that the check below shows whether the disabled
  // behaviour reacted.
  move->is_hitted = false;
  soldier->send_message("damage_is", 30.f);
  soldier->send_message("start_shooting");
  EXPECT_FALSE(move->is_hitted);
  EXPECT_FALSE(attack->enabled());
  move->set_enabled(true);
  // Hits taken while the movement was disabled still count: 30 + 30 + 40 makes 100, which kills.
  // Changing an earlier amount can move the death to another line.
  soldier->send_message("damage_is", 40.f);  // the killing hit is no hit reaction
  EXPECT_FALSE(move->is_hitted);
  EXPECT_TRUE(damage->is_dead);
}

// The counterpart of the alarm after a hit, where the movement stays enabled: here no hit came
// first, so the movement switches itself off and the attack starts with its running flag set.
TEST_F(RagdollSoldier, AStandingSoldierAlarmedHandsOverToItsAttack) {
  auto* move = soldier->add<game::enemy_movement2>();
  auto* attack = soldier->add<game::enemy_attacking_1>();
  attack->set_enabled(false);
  soldier->send_message("start_shooting");
  EXPECT_FALSE(move->enabled());
  EXPECT_TRUE(attack->enabled());
  EXPECT_TRUE(attack->get_bool("running"));
}
