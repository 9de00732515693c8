/*
 * Runs attacking soldiers frame by frame and checks the rhythm of their bursts, where their
 * bullets are aimed, how a hit interrupts them and what the mission's end stops. A soldier needs a
 * list of attack points and a spawn id that selects it before it will run and fire. The tests then
 * watch the animator's state names, the recorded shot targets and the component's own counters.
 * Level soldiers and wave soldiers go through the same helpers, so their bursts can be compared.
 */
#include <gtest/gtest.h>

#include "FightWorld.h"
#include "core/Tags.h"
#include "core/game_data.h"
#include "enemies/enemy_attacking_1.h"
#include "enemies/enemy_attacking_wave.h"

using game::enemy_attacking_1;

// Counts the shooting passes of each burst (ended by a crouch) next to the
// burst's max_shooting_allowed.
struct BurstLog {
  std::vector<std::pair<int, int>> bursts;  // passes, max_shooting_allowed
  int passes = 0;
  std::string last;
  void note(const std::string& state, int max_allowed) {
    // The state is sampled every frame, so only a change counts. A shooting state that lasts 20
    // frames is one pass.
    if (state == last) return;
    if (state == "shooting_state") ++passes;
    if (state == "crouch_state") {
      // The crouch closes the burst. With a maximum of 5, six entries into shooting_state are
      // stored as (6, 5), and counting restarts at 0.
      bursts.emplace_back(passes, max_allowed);
      passes = 0;
    }
    last = state;
  }
};

class Attacking1 : public FightWorld {
 protected:
  // A soldier handed over to its attacking behaviour, with one attack point.
  engine::Object* attacker(const char* type = "enemy_attacking_1", const engine::Vec3& point = {0, 0, 2}) {
    // The points are in place before the message below tells the soldier to use list 0.
    points_for_spawn_0(game::tags::kDestPos, {point});
    engine::Object* s = soldier(std::string(R"({"type": ")") + type + R"(", "bullet_prefab": "bullet"})");
    s->send_message("my_spawn_id", 0);
    return s;
  }
  BurstLog bursts_over(engine::Object* s, game::enemy_attacking_base* a, float seconds) {
    BurstLog log;
    auto* anim = s->get<engine::Animator>();
    // One sample per frame at 60 frames a second, so 60 s gives 3600. The maximum is read in the
    // same frame as the state, and so is the one in force when the crouch begins.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      frames(1);
      log.note(anim->current_state(0).name(), a->max_shooting_allowed);
    }
    return log;
  }
};

TEST_F(Attacking1, BurstsHaveOneShootingPassMoreThanTheirMaximum) {
  engine::Object* s = attacker();
  auto* a = s->get<enemy_attacking_1>();
  // A burst still under way when the time runs out is not in the log, so each logged one is
  // complete.
  BurstLog log = bursts_over(s, a, 60);
  ASSERT_GE(log.bursts.size(), 4u);
  std::set<int> maxima;
  for (auto [passes, max_allowed] : log.bursts) {
    EXPECT_EQ(passes, max_allowed + 1);
    maxima.insert(max_allowed);
  }
  // The seeded draws give both ends of 5..7: bursts of 6 and of 8 passes.
  EXPECT_TRUE(maxima.count(5) && maxima.count(7));
  EXPECT_TRUE(std::all_of(maxima.begin(), maxima.end(), [](int m) { return m >= 5 && m <= 7; }));
}

TEST_F(Attacking1, EveryFifthBulletGoesToThePlayerTheRestAroundTheCamera) {
  engine::Object* s = attacker();
  run(s, 12);
  ASSERT_GE(shot_targets.size(), 10u);
  // One fire sound for each bullet, no more and no fewer.
  EXPECT_EQ(announcer->fire_sounds, static_cast<int>(shot_targets.size()));
  for (std::size_t i = 0; i < shot_targets.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Vec3 t = shot_targets[i];
    // Indices start at 0, so the fifth and tenth bullets are 4 and 9.
    if ((i + 1) % 5 == 0) {
      EXPECT_TRUE(engine::same_point(t, player->position()));
      continue;
    }
    const engine::Vec3 d = t - camera->position();
    EXPECT_FLOAT_EQ(d.z, 0);
    EXPECT_TRUE(d.x >= -7 && d.x <= 6 && d.y >= -7 && d.y <= 6) << d.x << ", " << d.y;
    EXPECT_FALSE(engine::same_point(t, player->position()));
  }
}

TEST_F(Attacking1, NoShotIsFiredInTheCrouch) {
  engine::Object* s = attacker();
  ASSERT_TRUE(run_until_state(s, "crouch_state", 20));
  const std::size_t fired = shot_targets.size();
  // The lowest maximum, 5, still gives 6 passes before the first crouch.
  EXPECT_GE(fired, 6u);
  run(s, 1.5f);
  EXPECT_EQ(shot_targets.size(), fired);
}

TEST_F(Attacking1, AHitWhileShootingPulsesBeingHitAndTheBurstGoesOn) {
  engine::Object* s = attacker();
  auto* a = s->get<enemy_attacking_1>();
  ASSERT_TRUE(run_until_state(s, "shooting_state"));
  // The flag is up as soon as the message returns and down again within 0.25 s, while "shoot"
  // stays set throughout.
  s->send_message("play_hit_2");
  EXPECT_TRUE(a->get_bool("being_hit"));
  EXPECT_EQ(a->current_state_name, "shooting_state");
  run(s, 0.25f);
  EXPECT_FALSE(a->get_bool("being_hit"));
  EXPECT_TRUE(a->get_bool("shoot"));
  EXPECT_FALSE(trail_contains("hit_state"));
}

TEST_F(Attacking1, AHitWhileRunningPlaysHitStateThenTheRunResumes) {
  // Twelve metres away, so that half a second into the run the soldier is still well short of the
  // point when the hit comes.
  engine::Object* s = attacker("enemy_attacking_1", {0, 0, 12});
  auto* a = s->get<enemy_attacking_1>();
  ASSERT_TRUE(run_until_state(s, "run"));
  run(s, 0.5f);
  s->send_message("play_hit_2");
  EXPECT_FALSE(a->is_running);
  const engine::Vec3 stopped = s->position();
  ASSERT_TRUE(run_until_state(s, "shooting_state", 10));
  // The second "run" is the resumed one. Without it the soldier would be shooting from where it
  // was hit.
  EXPECT_TRUE(trail_has({"run", "hit_state", "hit_hold", "run", "shooting_state"}));
  EXPECT_GT(s->position().z, stopped.z);
  EXPECT_LE(engine::distance(s->position(), {0, 0, 12}), 0.2f);
}

TEST_F(Attacking1, WithoutAttackPointsTheSoldierStandsAndHoldsFire) {
  engine::Object* s = soldier(R"({"type": "enemy_attacking_1", "bullet_prefab": "bullet"})");
  s->send_message("my_spawn_id", 3);  // no list for this spawn id
  run(s, 3);
  EXPECT_FALSE(s->get<enemy_attacking_1>()->is_running);
  EXPECT_TRUE(shot_targets.empty());
  EXPECT_TRUE(engine::same_point(s->position(), {0, 0, 0}));
}

TEST_F(Attacking1, TheMissionEndFreezesLevelSoldiersButNotWaveSoldiers) {
  engine::Object* level = attacker();
  engine::Object* wave = soldier(R"({"type": "enemy_attacking_wave", "bullet_prefab": "bullet"})", {4, 0, 0});
  wave->send_message("my_spawn_id", 0);
  run(level, 3);
  game::game_data::is_game_end = true;
  // Both counts are taken after the flag is set, with no frame between, so later shots are the
  // only difference.
  const int level_shots = level->get<enemy_attacking_1>()->bullet_count;
  const int wave_shots = wave->get<game::enemy_attacking_wave>()->bullet_count;
  // Frames advance the whole world, so the wave soldier gets the same 6 s.
  run(level, 6);
  EXPECT_EQ(level->get<enemy_attacking_1>()->bullet_count, level_shots);
  EXPECT_GT(wave->get<game::enemy_attacking_wave>()->bullet_count, wave_shots);
}

TEST_F(Attacking1, WaveSoldiersFireTwoPassesPerBurstOneBulletEach) {
  engine::Object* s = attacker("enemy_attacking_wave");
  auto* a = s->get<game::enemy_attacking_wave>();
  BurstLog log = bursts_over(s, a, 20);
  ASSERT_GE(log.bursts.size(), 3u);
  for (auto [passes, max_allowed] : log.bursts) EXPECT_EQ(passes, 2);
  const int passes_fired = static_cast<int>(log.bursts.size()) * 2;
  // Each pass fires one bullet: three finished bursts make 6, and an unfinished one can add up to
  // 2, so 6 to 8.
  EXPECT_GE(a->bullet_count, passes_fired);
  EXPECT_LE(a->bullet_count, passes_fired + 2);  // the burst under way
  for (std::size_t i = 0; i < shot_targets.size(); ++i) {
    // Every fifth bullet is left out, as its target isn't one of the offsets around the camera
    // checked below.
    if ((i + 1) % 5 == 0) continue;
    const engine::Vec3 d = shot_targets[i] - camera->position();
    EXPECT_TRUE(d.x >= -2 && d.x <= 1 && d.y >= -1.5f && d.y <= 0.5f) << d.x << ", " << d.y;
  }
}
