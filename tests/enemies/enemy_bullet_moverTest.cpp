/*
 * Fires single projectiles at a player who records the damage received, and checks how much they
 * deal, when they explode and when they are removed. Bullets take their damage from the level,
 * boat bullets and rockets do not. Damage comes either from touching the player's trigger volume,
 * which only some tests add, or from a rocket's arrival at its target. Each projectile is given
 * its target right after it is created, before its first frame.
 */
#include <gtest/gtest.h>

#include "FightProbes.h"
#include "core/Tags.h"
#include "enemies/enemy_bullet_mover.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "player/player_damage_controller.h"
#include "testing/GameWorld.h"

using game::enemy_bullet_mover;

class BulletMover : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // These counters are static and would carry over from the previous test.
    fight_probes::ShotProbe::explosions = fight_probes::ShotProbe::actives = 0;
    auto& lib = engine::TemplateLibrary::instance();
    lib.define("bullet", R"({"name": "bullet", "components": [{"type": "enemy_bullet_mover"},
      {"type": "SphereCollider", "radius": 0.2}]})");
    lib.define("boat_bullet", R"({"name": "bullet", "components": [{"type": "enemy_bullet_mover", "on_boat": true},
      {"type": "SphereCollider", "radius": 0.2}]})");
    // The only template with a ShotProbe, so the explosion counts come from rockets alone.
    lib.define("rocket", R"({"name": "rocket", "components": [
      {"type": "enemy_bullet_mover", "is_rocket": true, "damage": 7},
      {"type": "SphereCollider", "radius": 0.2}, {"type": "ShotProbe"}]})");
    player = create_player({0, 2, 40});
    damage = player->add<fight_probes::DamageProbe>();
  }
  // The player's trigger volume, thicker than a bullet's step in one frame.
  void give_player_a_trigger() {
    auto* volume = player->add<engine::SphereCollider>();
    volume->radius = 2;
    volume->is_trigger = true;
  }
  engine::Object* shoot(const char* prefab, const engine::Vec3& from, const engine::Vec3& to) {
    engine::Object* b = engine::instantiate(engine::load_template(prefab), from, engine::identity_rotation());
    // A projectile left without a target stays where it is until its time runs out.
    b->get<enemy_bullet_mover>()->target = to;
    return b;
  }
  engine::Object* player = nullptr;
  fight_probes::DamageProbe* damage = nullptr;
};

TEST_F(BulletMover, BulletDamageFollowsTheLevel) {
  // Covers both sides of each step, 7 and 8, 9 and 10, 11 and 12; level 40 shows that the damage
  // stays at 6 from there on.
  const std::pair<int, float> cases[] = {{0, 3},  {1, 3},  {7, 3},  {8, 4},  {9, 4},
                                         {10, 5}, {11, 5}, {12, 6}, {13, 6}, {40, 6}};
  for (auto [level, expected] : cases) {
    SCOPED_TRACE(level);
    game::GameManager::level_no = level;
    // 100 m to the side, so that nothing here meets the player.
    engine::Object* b = shoot("bullet", {100, 0, 0}, {100, 0, 10});
    frames(1);
    EXPECT_FLOAT_EQ(b->get<enemy_bullet_mover>()->damage, expected);
  }
  // The level is still 40 from the loop, where a bullet would deal 6.
  engine::Object* r = shoot("rocket", {100, 0, 0}, {100, 0, 10});
  frames(1);
  EXPECT_FLOAT_EQ(r->get<enemy_bullet_mover>()->damage, 7);  // a rocket keeps its own
}

TEST_F(BulletMover, ABulletThatTouchesThePlayerDealsItsDamageOnceAndFliesOn) {
  give_player_a_trigger();
  game::GameManager::level_no = 8;
  // The player stands at z = 40 with a trigger of radius 2, so the path from 30 to 50 crosses it
  // between 38 and 42. The Ref turns false once the bullet is destroyed, where a plain pointer
  // would dangle.
  engine::Ref<engine::Object> b = shoot("bullet", {0, 2, 30}, {0, 2, 50});
  frames(5);
  ASSERT_EQ(damage->taken, (std::vector<float>{4}));
  ASSERT_TRUE(b);  // the touch does not end it
  frames(10);
  EXPECT_FALSE(b);  // it arrived and was removed, dealing nothing more
  EXPECT_EQ(damage->taken, (std::vector<float>{4}));
}

TEST_F(BulletMover, ABoatBulletDealsThreeAtEveryLevelAndAimsAtTheBoat) {
  give_player_a_trigger();
  // An ordinary bullet would deal 6 at this level.
  game::GameManager::level_no = 13;
  engine::Object* aim = engine::create_object("aim");
  aim->set_position({0, 2, 50});
  // A single aim point, so whichever way one is picked, the result is known.
  player->add<game::player_damage_controller>()->pos_to_shoot_heli = {aim};
  // The target given here is replaced by the aim point in the first frame.
  engine::Object* b = shoot("boat_bullet", {0, 2, 30}, {7, 7, 7});
  frames(1);
  EXPECT_TRUE(engine::same_point(b->get<enemy_bullet_mover>()->target, {0, 2, 50}));
  frames(5);
  EXPECT_EQ(damage->taken, (std::vector<float>{3}));
  EXPECT_FLOAT_EQ(player->get<game::player_damage_controller>()->overall_damage, 3);
}

TEST_F(BulletMover, ARocketThatTouchesThePlayerExplodesThere) {
  give_player_a_trigger();
  shoot("rocket", {0, 2, 30}, {0, 2, 50});
  frames(5);
  EXPECT_EQ(damage->taken, (std::vector<float>{7}));
  EXPECT_GE(fight_probes::ShotProbe::explosions, 1);
  EXPECT_EQ(fight_probes::ShotProbe::actives, 1);  // its impact component removes it
}

TEST_F(BulletMover, ARocketArrivingAtItsTargetHurtsThePlayerOneTimeInFour) {
  // A fixed seed makes the draws, and so the number of hits, repeatable.
  engine::random().seed(99);
  const int rockets = 800;
  // The player has no trigger in this test, so all damage comes from arrivals.
  for (int i = 0; i < rockets; ++i) shoot("rocket", {float(i), 0, 0}, {float(i), 0, 1});
  frames(3);
  EXPECT_EQ(fight_probes::ShotProbe::explosions, rockets);
  EXPECT_EQ(engine::find_all_with_tag(game::tags::kUntagged).size(), 0u);  // every rocket removed itself
  const int hits = static_cast<int>(damage->taken.size());
  // A quarter of 800 is 200, and 141 to 259 pass. The standard deviation is about 12, so the
  // margin is nearly five of them.
  EXPECT_GT(hits, rockets / 4 - 60);
  EXPECT_LT(hits, rockets / 4 + 60);
  // An arrival deals 4, not the 7 set in the template, which applies to a touch.
  for (float d : damage->taken) EXPECT_FLOAT_EQ(d, 4);
}

TEST_F(BulletMover, WithoutAPlayerARocketArrivesHarmlessly) {
  // `damage` belonged to the player and must not be read after this.
  engine::destroy(player);
  frames(1);
  // With one arrival in four hurting the player, 40 rockets make it nearly certain that this
  // branch runs with no player there.
  for (int i = 0; i < 40; ++i) shoot("rocket", {float(i), 0, 0}, {float(i), 0, 1});
  frames(3);
  EXPECT_EQ(fight_probes::ShotProbe::explosions, 40);
}

TEST_F(BulletMover, AProjectileWithoutATargetIsRemovedAfterFiveSeconds) {
  // Created directly, since shoot() would give it a target.
  engine::Ref<engine::Object> b =
      engine::instantiate(engine::load_template("bullet"), {3, 0, 0}, engine::identity_rotation());
  frames(4 * 60);
  ASSERT_TRUE(b);
  EXPECT_TRUE(engine::same_point(b->position(), {3, 0, 0}));
  // 240 + 62 = 302 frames, just past the 300 that make 5 s.
  frames(62);
  EXPECT_FALSE(b);
}
