/*
 * Checks that a helicopter takes its target from the tagged path container, flies there facing it
 * and then disables itself, and that it stays put when the container has no points. Each test
 * builds the path first, then adds the component and steps frames.
 */
#include <gtest/gtest.h>

#include "core/Tags.h"
#include "engine/scene/World.h"
#include "testing/GameWorld.h"
#include "vehicles/heli_movement.h"

using game::heli_movement;

class HeliApproach : public testing_support::GameWorld {
 protected:
  // The path container tagged "heli_wandering_pos" with points at these places.
  void path(const std::vector<engine::Vec3>& points) {
    engine::Object* container = engine::create_object("path");
    container->set_tag(game::tags::kHeliWanderingPos);
    for (const auto& p : points) engine::create_object("point", container)->set_position(p);
  }
  heli_movement* player_heli() { return engine::create_object("player")->add<heli_movement>(); }
};

TEST_F(HeliApproach, FliesToTheFirstPathPointFacingItAndHandsOver) {
  path({{0, 0, 3}, {10, 0, 3}});
  heli_movement* m = player_heli();
  frames(1);
  ASSERT_EQ(m->way_points.size(), 3u);  // the container first
  EXPECT_EQ(m->target_transform, m->way_points[1]);
  EXPECT_NEAR(m->object().forward().z, 1, 1e-4);
  // The point is 3 units away, so at 3.5 units a second the flight takes under 0.9 seconds: the
  // next check falls in mid-flight, the later ones after arrival.
  frames(30);
  EXPECT_FALSE(m->reached);  // 3.5 units a second: half-way
  frames(40);
  EXPECT_TRUE(m->reached);
  EXPECT_FALSE(m->enabled());
  EXPECT_LE(engine::distance(m->object().position(), {0, 0, 3}), heli_movement::kArrival);
}

TEST_F(HeliApproach, AnEmptyPathGivesItNothingToFlyTo) {
  path({});  // the container alone: fewer than two entries
  heli_movement* m = player_heli();
  frames(60);
  EXPECT_FALSE(m->target_transform);
  EXPECT_TRUE(engine::same_point(m->object().position(), {0, 0, 0}));
  EXPECT_FALSE(m->reached);
}
