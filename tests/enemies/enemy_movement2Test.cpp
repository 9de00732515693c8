/*
 * Follows a soldier that walks a route and idles at its points, and checks what takes it out of
 * that routine: an alarm, a hit or a golden shot. Its movement component starts enabled and its
 * attacking component disabled; the hand-over swaps the two and passes on the spawn id. A test
 * places the wander points, spawns the soldier, which sends the id that starts it off, and runs
 * frames until a state is reached. The order of states is then read from the trail, while the
 * components' fields are checked directly.
 */
#include <gtest/gtest.h>

#include "FightWorld.h"
#include "core/Tags.h"
#include "enemies/enemy_attacking_1.h"
#include "enemies/enemy_movement2.h"
#include "player/golden_effect_controller.h"

using game::enemy_attacking_1;
using game::enemy_movement2;

namespace {
// Two component entries joined by a comma but without list brackets, so the text is a piece to be
// placed inside a larger component list.
const char* kLevelSoldier = R"({"type": "enemy_movement2"},
  {"type": "enemy_attacking_1", "enabled": false, "bullet_prefab": "bullet"})";
}

class Movement2 : public FightWorld {
 protected:
  void SetUp() override {
    FightWorld::SetUp();
    points_for_spawn_0(game::tags::kDestPos, {{0, 0, 20}});
  }
  // The id 0 belongs to the points set with points_for_spawn_0, and the tests that need a route
  // place it before calling this. Use soldier() instead where something has to come before the id.
  engine::Object* spawn() {
    engine::Object* s = soldier(kLevelSoldier);
    s->send_message("my_spawn_id", 0);
    return s;
  }
};

TEST_F(Movement2, ARouteOfOnePointIsWalkedIdledAndWalkedAgain) {
  points_for_spawn_0(game::tags::kDestWand, {{3, 0, 0}});
  engine::Object* s = spawn();
  auto* m = s->get<enemy_movement2>();
  run(s, 12);
  EXPECT_TRUE(engine::distance(s->position(), {3, 0, 0}) <= 0.2f);
  // Each idle ends in a walk to the same point, which arrives at once and idles again.
  EXPECT_GE(trail_count("idle_state"), 2);
  EXPECT_TRUE(trail_has({"walk", "idle_state", "stand", "walk", "idle_state"}));
  // 0 is the only valid index on a route of one point, so the index must not run past the end
  // however often the walk repeats.
  EXPECT_EQ(m->switcher, 0);
  EXPECT_TRUE(m->enabled());
  EXPECT_FALSE(s->get<enemy_attacking_1>()->enabled());
}

TEST_F(Movement2, WithoutARouteTheSoldierStandsStill) {
  engine::Object* s = spawn();  // no "dest_wand" at all
  run(s, 1);
  EXPECT_FALSE(s->get<enemy_movement2>()->is_normal_moving);
  EXPECT_TRUE(engine::same_point(s->position(), {0, 0, 0}));
}

TEST_F(Movement2, AlarmedBeforeItsFirstWalkItHandsOverAtOnce) {
  points_for_spawn_0(game::tags::kDestWand, {{3, 0, 0}});
  // Not spawn(), because that sends the spawn id at once and here the alarm has to come first.
  engine::Object* s = soldier(kLevelSoldier);
  // The spawner's order: the alarm, then the spawn id.
  s->send_message("start_action");
  s->send_message("my_spawn_id", 0);
  auto* m = s->get<enemy_movement2>();
  auto* a = s->get<enemy_attacking_1>();
  // No frame has run yet, so the hand-over must be complete once the second message has been
  // handled.
  EXPECT_FALSE(m->enabled());
  EXPECT_TRUE(a->enabled());
  EXPECT_EQ(a->my_spawn_id_is, 0);
  EXPECT_TRUE(a->get_bool("running"));
  ASSERT_TRUE(run_until_state(s, "shooting_state", 10));
  EXPECT_EQ(m->switcher, -1);  // it never wandered
  EXPECT_FALSE(trail_contains("walk"));
  EXPECT_TRUE(trail_has({"run", "shooting_state"}));
  EXPECT_LE(engine::distance(s->position(), {0, 0, 20}), 0.2f);
}

// A hit while idling is answered with "hit_state_2" and the hand-over; a hit
// while walking with "hit_state", the alert reaction and the hand-over. An
// alarm after the hit changes nothing in either case.
struct HitCase {
  // The state the soldier must be in when the hit arrives; this decides which of the two reactions
  // follows.
  const char* hit_in;
  std::vector<std::string> then;
  bool alert;
};

class Movement2Hit : public Movement2, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Movement2Hit, ReactsThenHandsOver) {
  const HitCase& c = GetParam();
  points_for_spawn_0(game::tags::kDestWand, {{3, 0, 0}, {-3, 0, 0}});
  engine::Object* s = spawn();
  auto* m = s->get<enemy_movement2>();
  ASSERT_TRUE(run_until_state(s, c.hit_in));
  // Leaves only the states after the hit in the trail, so a walk or idle from before cannot
  // satisfy or spoil the checks.
  trail.clear();
  s->send_message("hit_play_2");
  // The state chosen by the hit, read before the alarm is sent. The alarm must leave both this
  // name and is_chukanna as they were; with no hit before it, an alarm while walking does set
  // is_chukanna, as a later test shows.
  const std::string followed = m->current_state_name;
  s->send_message("start_action");
  EXPECT_EQ(m->current_state_name, followed);
  EXPECT_FALSE(m->is_chukanna);
  ASSERT_TRUE(run_until_state(s, "run", 10));
  EXPECT_TRUE(trail_has(c.then));
  EXPECT_EQ(trail_contains("first_reaction_state"), c.alert);
  EXPECT_FALSE(m->enabled());
  EXPECT_TRUE(s->get<enemy_attacking_1>()->enabled());
  EXPECT_EQ(s->get<enemy_attacking_1>()->my_spawn_id_is, 0);
}

// The suffix comes from the alert flag, true giving Walking and false Idling. That keeps the names
// unique only while no two cases share the flag, so a third case needs another source for its
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Movement2Hit,
    ::testing::Values(HitCase{"idle_state", {"hit_state_2", "alert_hold", "run"}, false},
                      HitCase{"walk", {"hit_state", "hit_hold", "first_reaction_state", "alert_hold", "run"}, true}),
    [](const auto& info) { return std::string(info.param.alert ? "Walking" : "Idling"); });

TEST_F(Movement2, AnAlarmWhileWalkingPlaysTheAlertReactionFirst) {
  points_for_spawn_0(game::tags::kDestWand, {{6, 0, 0}});
  engine::Object* s = spawn();
  ASSERT_TRUE(run_until_state(s, "walk"));
  s->send_message("start_action");
  ASSERT_TRUE(run_until_state(s, "first_reaction_state"));
  s->send_message("hit_play_2");  // neither walking nor standing: nothing changes
  EXPECT_EQ(s->get<enemy_movement2>()->current_state_name, "first_reaction_state");
  EXPECT_FALSE(s->get<enemy_movement2>()->get_bool("being_hit"));
  ASSERT_TRUE(run_until_state(s, "run", 10));
  EXPECT_TRUE(trail_has({"walk", "first_reaction_state", "alert_hold", "run"}));
  EXPECT_TRUE(s->get<enemy_movement2>()->is_chukanna);
}

TEST_F(Movement2, AGoldenBulletHoldsTheWalkAndTheSoldierWalksOnAfterIt) {
  points_for_spawn_0(game::tags::kDestWand, {{8, 0, 0}});
  engine::Object* s = spawn();
  auto* m = s->get<enemy_movement2>();
  ASSERT_TRUE(run_until_state(s, "walk"));
  run(s, 0.1f);
  // What the soldier's damage component does when a golden shot starts.
  m->golden_bullet_start = true;
  m->is_normal_moving = false;
  // This flag is static and would outlive the test, so it is cleared again below. While it is set
  // the soldier must hold its place; after it is cleared the component has to turn
  // is_normal_moving back on by itself.
  game::golden_effect_controller::is_golden_bullet = true;
  const engine::Vec3 held = s->position();
  run(s, 1);
  EXPECT_TRUE(engine::same_point(s->position(), held));
  game::golden_effect_controller::is_golden_bullet = false;
  run(s, 0.1f);
  EXPECT_TRUE(m->is_normal_moving);
  EXPECT_GT(s->position().x, held.x);
}

TEST_F(Movement2, AfterAGoldenShotAnIdlingSoldierWalksToItsOwnPointAndIdlesAgain) {
  points_for_spawn_0(game::tags::kDestWand, {{3, 0, 0}});
  engine::Object* s = spawn();
  auto* m = s->get<enemy_movement2>();
  ASSERT_TRUE(run_until_state(s, "idle_state"));
  m->golden_bullet_start = true;  // the golden pause
  m->is_normal_moving = false;
  // The global golden flag is not set in this test, so the pause ends in the very next frame. The
  // soldier already stands at its point, which is why the walk it resumes is over within five more
  // frames.
  frames(1);
  EXPECT_TRUE(m->is_normal_moving);
  frames(5);
  EXPECT_FALSE(m->is_normal_moving);  // arrived at the fifth frame's test
  EXPECT_EQ(m->current_state_name, "idle_state");
  EXPECT_TRUE(m->waiting_end_state);
}
