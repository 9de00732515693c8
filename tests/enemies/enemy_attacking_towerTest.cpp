/*
 * Checks how a soldier's movement component hands over to its attacking component, and where it
 * then fights. The attacking component starts disabled; the movement component enables it at the
 * start, on reaching a point, or on a start_action message, depending on its settings. Once
 * enabled, it fires bursts that end in a crouch, and moves between shoot points if it has any. The
 * last test covers a soldier with no movement component, which attacks from the outset.
 */
#include <gtest/gtest.h>

#include "FightWorld.h"
#include "core/Tags.h"
#include "enemies/enemy_attacking_active_sol.h"
#include "enemies/enemy_attacking_tower.h"
#include "enemies/enemy_movement_tower.h"
#include "enemies/enemy_movement_tower_island.h"
#include "engine/scene/World.h"

using game::enemy_attacking_tower;
using game::enemy_movement_tower;

class TowerSoldier : public FightWorld {
 protected:
  // `movement` and `attacking` are pasted into the JSON objects after their last field, so each
  // must be empty or begin with a comma.
  engine::Object* tower_soldier(const std::string& movement, const std::string& attacking,
                                const engine::Vec3& at = {0, 0, 0}, engine::Object* parent = nullptr) {
    return soldier(R"({"type": "enemy_movement_tower")" + movement + R"(},
      {"type": "enemy_attacking_tower", "enabled": false, "bullet_prefab": "bullet")" +
                       attacking + "}",
                   at, parent);
  }
  // Crouches seen, and where the soldier stood at each.
  std::vector<engine::Vec3> crouch_places(engine::Object* s, float seconds) {
    std::vector<engine::Vec3> at;
    auto* anim = s->get<engine::Animator>();
    bool in = false;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      frames(1);
      const bool now = anim->current_state(0).is_name("crouch_state");
      // Only the frame that enters the crouch adds a place, so a crouch of many frames counts
      // once.
      if (now && !in) at.push_back(s->position());
      in = now;
    }
    return at;
  }
};

TEST_F(TowerSoldier, WithoutShootPointsItBurstsFromWhereItStandsForever) {
  engine::Object* tower = engine::create_object("tower");
  tower->set_position({5, 10, 0});
  engine::Object* s = tower_soldier("", "", {5, 12, 0}, tower);
  EXPECT_EQ(s->parent(), nullptr);  // it leaves the tower, staying where it is
  EXPECT_TRUE(engine::same_point(s->position(), {5, 12, 0}));
  frames(1);
  auto* a = s->get<enemy_attacking_tower>();
  EXPECT_TRUE(a->enabled());  // the alarm at start, with no point to run to
  EXPECT_TRUE(s->get<enemy_movement_tower>()->enabled());
  auto places = crouch_places(s, 45);
  ASSERT_GE(places.size(), 3u);
  for (const auto& p : places) EXPECT_TRUE(engine::same_point(p, {5, 12, 0}));
  EXPECT_TRUE(a->get_bool("one_farme"));
  EXPECT_GE(a->max_shooting_allowed, 2);
  EXPECT_LE(a->max_shooting_allowed, 4);
  // Three bursts at the lowest maximum, 2, already make 6 shots.
  EXPECT_GE(shot_targets.size(), 6u);
}

TEST_F(TowerSoldier, WithShootPointsItRunsToTheNextOneAfterEachCrouch) {
  engine::Object* p0 = point({6, 0, 0});
  engine::Object* p1 = point({-6, 0, 0});
  engine::Object* s = tower_soldier("", "", {0, 0, 0});
  auto* a = s->get<enemy_attacking_tower>();
  // Given before the first frame, so the points are there when the first crouch ends.
  a->shoot_point = {p0, p1};
  auto places = crouch_places(s, 60);
  ASSERT_GE(places.size(), 4u);
  // The first burst where it stands, then at p0, p1, p0 ...
  EXPECT_TRUE(engine::same_point(places[0], {0, 0, 0}));
  // Place 0 is the starting spot, so odd entries belong to p0 and even ones to p1: 1 at p0, 2 at
  // p1, 3 at p0.
  for (std::size_t i = 1; i < places.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(engine::distance(places[i], i % 2 ? p0->position() : p1->position()), 0.2f);
  }
}

TEST_F(TowerSoldier, ASoldierWithAPointToShootFromRunsThereFirst) {
  engine::Object* shoot_from = point({0, 0, 15});
  engine::Object* s = tower_soldier(R"(, "pos_to_shoot": null)", "");
  auto* m = s->get<enemy_movement_tower>();
  // Set on the instance, as the template's JSON can't name an object made by the test. It must
  // happen before the first frame, in which the soldier chooses between running and fighting.
  m->pos_to_shoot = shoot_from;
  frames(1);
  auto* a = s->get<enemy_attacking_tower>();
  // While it runs, movement is on and attacking is off, though the "running" flag is already set
  // through the attacking component. On arrival the two swap, as checked after the 4 s run.
  EXPECT_TRUE(m->move);
  EXPECT_FALSE(a->enabled());
  EXPECT_TRUE(a->get_bool("running"));
  run(s, 4);
  EXPECT_FALSE(m->enabled());
  EXPECT_FALSE(m->move);
  EXPECT_TRUE(a->enabled());
  // It stops running within 5 of the point and fights from there.
  EXPECT_LT(engine::distance(s->position(), shoot_from->position()), 5.f);
  // The lower bound shows that it stops soon after crossing the 5 m line: from 15 m away it covers
  // between 10 and 11 m.
  EXPECT_GT(engine::distance(s->position(), shoot_from->position()), 4.f);
  EXPECT_TRUE(trail_has({"run", "shooting_state"}));
}

TEST_F(TowerSoldier, AParachutistWaitsForItsLanding) {
  engine::Object* s = tower_soldier(R"(, "is_para": true)", "");
  frames(10);
  EXPECT_FALSE(s->get<enemy_attacking_tower>()->enabled());
  // No frame runs between the message and the check, so the handover happens within the message
  // itself.
  s->send_message("start_action");
  EXPECT_TRUE(s->get<enemy_attacking_tower>()->enabled());
}

TEST_F(TowerSoldier, AnIslandTowerSoldierGoesQuietAndFightsOnStartAction) {
  engine::Object* s = soldier(R"({"type": "enemy_movement_tower_island"},
    {"type": "enemy_attacking_tower", "enabled": false, "bullet_prefab": "bullet"})");
  // The id is sent while the attacking component is still disabled, and must have reached it by
  // the time it fights.
  s->send_message("my_spawn_id", 2);
  frames(10);
  auto* a = s->get<enemy_attacking_tower>();
  EXPECT_FALSE(a->enabled());
  s->send_message("start_action");
  EXPECT_FALSE(s->get<game::enemy_movement_tower_island>()->enabled());
  EXPECT_TRUE(a->enabled());
  EXPECT_EQ(a->my_spawn_id_is, 2);
  ASSERT_TRUE(run_until_state(s, "shooting_state", 3));
}

TEST_F(TowerSoldier, AnActiveSoldierLeavesItsParentAndTakesItsOwnAttackPoints) {
  // These points carry a tag of their own, apart from the kDestPos lists of the other attackers.
  points_for_spawn_0(game::tags::kDestPosActive, {{0, 0, 3}});
  engine::Object* holder = engine::create_object("group");
  engine::Object* s = soldier(R"({"type": "enemy_attacking_active_sol", "bullet_prefab": "bullet",
    "my_spawn_id_is": 0})",
                              {0, 0, 0}, holder);
  EXPECT_EQ(s->parent(), nullptr);
  auto* a = s->get<game::enemy_attacking_active_sol>();
  ASSERT_TRUE(run_until_state(s, "shooting_state", 5));
  EXPECT_LE(engine::distance(s->position(), {0, 0, 3}), 0.2f);
  // A wider range than the 2 to 4 of the tower soldier.
  EXPECT_GE(a->max_shooting_allowed, 5);
  EXPECT_LE(a->max_shooting_allowed, 14);
}
