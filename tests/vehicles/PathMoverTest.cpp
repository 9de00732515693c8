// The player's rides along a loop of waypoints: the helicopter shows an enemy
// group at every waypoint, the boat only at an interjection point reached
// during a boost; waypoints set the speed, alert soldiers or lose the mission.
#include <gtest/gtest.h>

#include "VehicleProbes.h"
#include "core/Tags.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/MissionProbes.h"
#include "player/golden_effect_controller.h"
#include "testing/GameWorld.h"
#include "vehicles/bird_movement_1.h"
#include "vehicles/bird_movement_Boat.h"
#include "vehicles/speed_giver.h"

using game::bird_movement_base;
using game::GameManager;

namespace {

struct Waypoint {
  engine::Vec3 at;
  float speed = 8;
  bool alert = false, fail = false, interjection = false;
};

class Ride : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    env = create_tagged("env", game::tags::kEnv);
    groups = env->add<vehicle_probes::GroupCalls>();
  }
  void TearDown() override {
    game::golden_effect_controller::is_golden_bullet = false;
    GameWorld::TearDown();
  }
  void path(engine::Tag tag, const std::vector<Waypoint>& points) {
    engine::Object* container = engine::create_object("path");
    container->set_tag(tag);
    for (const Waypoint& w : points) {
      engine::Object* p = engine::create_object("waypoint", container);
      p->set_position(w.at);
      auto* g = p->add<game::speed_giver>();
      g->speed = w.speed;
      g->can_alert = w.alert;
      g->can_fail_level = w.fail;
      g->interjection_point = w.interjection;
    }
  }
  template <class Mover>
  Mover* rider() {
    return engine::create_object("player")->add<Mover>();
  }
  // Frames until the ride heads for another waypoint (at most `limit`).
  static void until_next_point(bird_movement_base& m, int limit = 2000) {
    const int from = m.current_pt;
    for (int i = 0; i < limit && m.current_pt == from; ++i) engine::world().frame(1.f / 30);
  }

  engine::Object* env = nullptr;
  vehicle_probes::GroupCalls* groups = nullptr;
};

// A square of 30 m sides: wide enough for the ride's slow turns.
const std::vector<engine::Vec3> kSquare = {{0, 0, 30}, {30, 0, 30}, {30, 0, 0}};

TEST_F(Ride, AThreeWaypointPathLoopsOverItsEntriesAndAlertsAtItsAlertPoint) {
  path(game::tags::kHeliWanderingPos, {{kSquare[0]}, {kSquare[1], 8, true}, {kSquare[2]}});
  auto* soldier = create_tagged("soldier", game::tags::kEnemySoldier);
  auto* alerts = soldier->add<vehicle_probes::Alerts>();
  auto* m = rider<game::bird_movement_1>();
  frames(1);
  ASSERT_EQ(m->way_points.size(), 4u);  // the container first
  std::vector<int> visited{m->current_pt};
  for (int i = 0; i < 5; ++i) {
    until_next_point(*m);
    visited.push_back(m->current_pt);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(groups->shown, 6);    // one group for every waypoint headed for
  EXPECT_EQ(alerts->actions, 2);  // waypoint 2 reached twice
  EXPECT_TRUE(m->is_moving);
}

TEST_F(Ride, ABoostSurvivesOrdinaryWaypointsAndEndsAtTheNextInterjectionPoint) {
  path(game::tags::kHeliWanderingPos,
       {{{0, 0, 30}, 4}, {{30, 0, 30}, 4}, {{30, 0, 0}, 6, false, false, true}, {{0, 0, 0}, 4}});
  auto* m = rider<game::bird_movement_1>();
  frames(30, 1.f / 30);
  ASSERT_EQ(m->current_pt, 1);
  EXPECT_EQ(m->chasing_speed, 4);
  m->object().send_message("increase_speed");  // in the middle of the first stretch
  EXPECT_EQ(m->chasing_speed, 10);
  until_next_point(*m);  // an ordinary waypoint: the boost goes on
  EXPECT_EQ(m->chasing_speed, 10);
  EXPECT_EQ(groups->shown, 2);
  until_next_point(*m);  // heading for the interjection point ends it, with one group more
  EXPECT_EQ(m->current_pt, 3);
  EXPECT_EQ(m->chasing_speed, 6);
  EXPECT_FALSE(m->increase_speed_bool);
  EXPECT_EQ(groups->shown, 4);
}

TEST_F(Ride, TheBoatShowsEnemiesOnlyAtInterjectionPointsReachedDuringABoost) {
  path(game::tags::kBoatWanderingPos,
       {{{0, 0, 30}}, {{30, 0, 30}, 8, false, false, true}, {{30, 0, 0}}, {{0, 0, 0}, 8, false, false, true}});
  auto* m = rider<game::bird_movement_Boat>();
  frames(1);
  for (int i = 0; i < 4; ++i) until_next_point(*m);  // a whole lap without a boost
  EXPECT_EQ(m->current_pt, 1);
  EXPECT_EQ(groups->shown, 0);
  m->increase_speed();
  until_next_point(*m);  // heads for interjection point 2
  EXPECT_EQ(groups->shown, 1);
  for (int i = 0; i < 4; ++i) until_next_point(*m);  // the boost is over
  EXPECT_EQ(groups->shown, 1);
}

// The interface's end message once the ride reaches a fail point, with the
// mission won before, or still open.
class FailPoint : public Ride {
 protected:
  void ride_there(bool won_first) {
    auto* hud = create_tagged("hud", game::tags::kInGameGui);
    manager = hud->add<GameManager>();
    end = hud->add<mission_probes::EndProbe>();
    // A soldier keeps the mission open until the test lets it go.
    auto* soldier = create_tagged("soldier", game::tags::kEnemySoldier);
    path(game::tags::kHeliWanderingPos, {{{0, 0, 60}}, {{0, 0, 120}, 8, false, true}});
    auto* m = rider<game::bird_movement_1>();
    frames(2);
    GameManager::waves_completed = true;
    if (won_first) soldier->set_tag(game::tags::kDeadSoldier);
    frames(60, 1.f / 30);  // a win reaches the interface 0.4 s later
    EXPECT_EQ(end->ended, won_first ? 1 : 0);
    until_next_point(*m);  // heading for the fail point
    until_next_point(*m);  // arrived there
    frames(30, 1.f / 30);
  }
  GameManager* manager = nullptr;
  mission_probes::EndProbe* end = nullptr;
};

TEST_F(FailPoint, LosesTheMissionWhateverIsLeftToFight) {
  ride_there(false);
  EXPECT_EQ(end->ended, 1);
  EXPECT_FALSE(end->won);
}

TEST_F(FailPoint, NeverTurnsAWinIntoALoss) {
  ride_there(true);
  EXPECT_EQ(end->ended, 1);
  EXPECT_TRUE(end->won);
  EXPECT_TRUE(manager->game_end_called);
}

TEST_F(Ride, TheRideStopsWhileAGoldenBulletFliesAndResumesFromWhereItWas) {
  path(game::tags::kHeliWanderingPos, {{{0, 0, 40}}, {{40, 0, 40}}});
  auto* m = rider<game::bird_movement_1>();
  frames(20, 1.f / 30);
  const engine::Vec3 stopped_at = m->object().position();
  game::golden_effect_controller::is_golden_bullet = true;
  frames(60, 1.f / 30);
  EXPECT_TRUE(engine::same_point(m->object().position(), stopped_at));
  EXPECT_EQ(m->current_pt, 1);
  game::golden_effect_controller::is_golden_bullet = false;
  frames(10, 1.f / 30);
  EXPECT_GT(m->object().position().z, stopped_at.z);
  until_next_point(*m);
  EXPECT_EQ(m->current_pt, 2);  // it went on to the same waypoint
}

TEST_F(Ride, WithoutItsContainerTheRideHasNoPathAndSaysSo) {
  auto* m = rider<game::bird_movement_Boat>();
  frames(30);
  EXPECT_TRUE(m->way_points.empty());
  EXPECT_FALSE(m->is_moving);
  EXPECT_EQ(log.count_text("heli_wandering_pos Container Could not found"), 1);
}

}  // namespace
