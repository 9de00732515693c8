// The clip-animated soldier: the arrow, its firing, the paratrooper's
// descent and fall, and blasts that reach its neighbours.
#include <gtest/gtest.h>

#include "FightProbes.h"
#include "SoldierWorld.h"
#include "core/Tags.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "mission/GameManager.h"

using game::enemy_controller;
using game::GameManager;

class SimpleSoldier : public SoldierWorld {
 protected:
  void TearDown() override {
    enemy_controller::golden_bullet_in_flight = nullptr;
    fight_probes::ShotProbe::targets = nullptr;
    SoldierWorld::TearDown();
  }
  void SetUp() override {
    SoldierWorld::SetUp();
    fight_probes::ShotProbe::targets = &shot_targets;
  }
  // Bullets fly off and vanish: each notes the target it was given.
  std::vector<engine::Vec3> bullet_targets() {
    frames(1);  // the last bullet's first frame
    return shot_targets;
  }
  std::vector<engine::Vec3> shot_targets;
};

TEST_F(SimpleSoldier, ArrowShowsUpToLevelNine) {
  for (auto [level, shown] : {std::pair{9, true}, {10, false}, {1, true}}) {
    GameManager::level_no = level;
    engine::Object* s = spawn("enemy_soldier");
    frames(1);
    EXPECT_EQ(s->find_child("arrow")->active_self(), shown) << "level " << level;
    engine::destroy(s);
    frames(1);
  }
}

TEST_F(SimpleSoldier, EveryFifthBulletFliesAtThePlayersPositionTheOthersAroundTheCamera) {
  engine::TemplateLibrary::instance().define("enemy_bullet", R"({"name": "enemy_bullet", "components": [
    {"type": "enemy_bullet_mover"}, {"type": "ShotProbe"}]})");
  engine::Object* s = spawn("enemy_soldier", {4, 0, 20});
  frames(1);
  auto* c = s->get<enemy_controller>();
  EXPECT_EQ(c->current_animation, "idle");
  EXPECT_TRUE(bullet_targets().empty());
  s->send_message("start_shooting");
  frames(1);
  EXPECT_EQ(c->current_animation, "fire_single");
  // The firing clip lasts 1.2 s and starts over the frame after: a bullet every 1.25 s.
  frames(13.2 / 0.05, 0.05f);
  ASSERT_EQ(c->bullet_count, 11);
  // Objects are listed in creation order, so are the bullets.
  std::vector<engine::Vec3> targets = bullet_targets();
  ASSERT_EQ(targets.size(), 11u);
  const engine::Vec3 cam = camera->position();
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i + 1);
    if ((i + 1) % 5 == 0) {
      EXPECT_EQ(targets[i], c->player_pos);
      continue;
    }
    engine::Vec3 d = targets[i] - cam;
    EXPECT_EQ(d.x, std::round(d.x));
    EXPECT_GE(d.x, -2);
    EXPECT_LE(d.x, 1);
    EXPECT_GE(d.y, -1.5f);
    EXPECT_LE(d.y, 0.5f);
    EXPECT_EQ(d.z, 0);
  }
  // It faces the player once firing.
  EXPECT_LT(engine::angle(s->forward(), engine::normalized(engine::Vec3(-4, 0, -50))), 1.f);

  // No one fires while a golden bullet flies, nor while the HUD is paused.
  enemy_controller::golden_bullet_in_flight = [] { return true; };
  frames(3 / 0.05, 0.05f);
  enemy_controller::golden_bullet_in_flight = nullptr;
  gui->Mode = 1;
  frames(3 / 0.05, 0.05f);
  EXPECT_EQ(c->bullet_count, 11);
  gui->Mode = 0;
  frames(0.5 / 0.05, 0.05f);
  EXPECT_EQ(c->bullet_count, 12);
}

TEST_F(SimpleSoldier, ParatrooperComesDownAndFiresHalfASecondAfterLanding) {
  engine::Object* s = spawn("enemy_paratrooper", {0, 0, 10});
  auto* c = s->get<enemy_controller>();
  EXPECT_EQ(s->position().y, 50.f);
  EXPECT_EQ(c->target_point, engine::Vec3(0, -0.3f, 10));
  s->send_message("start_shooting");  // ignored in the air
  frames(20, 0.05f);
  EXPECT_TRUE(c->is_running);
  EXPECT_LT(s->position().y, 50.f);
  EXPECT_GT(s->position().y, 30.f);  // moves on every fifth frame only: 4 steps of 2.25
  frames(120, 0.05f);
  EXPECT_NEAR(s->position().y, -0.3f, 1e-4f);
  EXPECT_FALSE(s->find_child("parachute")->active_self());
  EXPECT_FALSE(c->is_running);
  EXPECT_EQ(c->current_animation, "fire_single");
}

TEST_F(SimpleSoldier, KilledParatrooperDropsWithoutItsParachute) {
  engine::Object* s = spawn("enemy_paratrooper", {0, 0, 10});
  frames(40, 0.05f);
  const float killed_at = s->position().y;
  ASSERT_GT(killed_at, 20.f);
  s->send_message("damage_is", 150.f);
  frames(1, 0.05f);
  auto* body = s->get<engine::Rigidbody>();
  EXPECT_FALSE(s->find_child("parachute")->active_self());
  EXPECT_FALSE(body->is_kinematic);
  EXPECT_TRUE(body->use_gravity);
  frames(20, 0.05f);
  EXPECT_LT(s->position().y, killed_at - 3);  // about g t^2 / 2 = 5 m in 1 s
  EXPECT_EQ(GameManager::soldier_killed, 1);
}

TEST_F(SimpleSoldier, ExplodeReachesOnlyNeighboursWithinFifteen) {
  engine::Object* near = spawn("enemy_soldier", {10, 0, 0});
  engine::Object* edge = spawn("enemy_soldier", {-15, 0, 0});
  engine::Object* far = spawn("enemy_soldier", {16, 0, 0});
  frames(1);
  for (engine::Object* s : engine::find_all_with_tag(game::tags::kEnemySoldier))
    s->send_message("explode", engine::Vec3(0));
  EXPECT_EQ(near->get<enemy_controller>()->health_value, 0);  // 100 - 100: blown away
  EXPECT_EQ(near->get<enemy_controller>()->current_animation, "blown_away");
  EXPECT_FLOAT_EQ(near->get<engine::Animation>()->state("blown_away")->speed, 0.8f);
  EXPECT_EQ(edge->get<enemy_controller>()->health_value, 0);  // exactly 15 away is within
  EXPECT_EQ(far->get<enemy_controller>()->health_value, 100);
  EXPECT_EQ(GameManager::soldier_killed, 2);
}

// The mount's rounds are physics bullets: they reach a simple soldier through
// the trigger round its body, and a hit takes the round's damage.
TEST_F(SimpleSoldier, AMountRoundHitsItThroughItsBulletCatcher) {
  engine::Object* s = spawn("enemy_soldier", {0, 0, 40});
  auto* soldier = s->get<enemy_controller>();
  frames(2);
  for (int round = 1; round <= 3; ++round) {
    engine::instantiate(engine::load_template("mount_bullet"), {0, 1.2f, 0}, engine::identity_rotation());
    frames(20);
    EXPECT_EQ(soldier->health_value, 100 - 35 * round) << "round " << round;
  }
  EXPECT_TRUE(soldier->is_dead);
  EXPECT_EQ(GameManager::soldier_killed, 1);
  // A round into the corpse still hits it, but kills no one a second time.
  engine::instantiate(engine::load_template("mount_bullet"), {0, 1.2f, 0}, engine::identity_rotation());
  frames(20);
  EXPECT_EQ(soldier->health_value, 100 - 35 * 4);
  EXPECT_EQ(GameManager::soldier_killed, 1);
}
