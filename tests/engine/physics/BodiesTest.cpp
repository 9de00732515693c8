#include <gtest/gtest.h>

#include "PhysicsProbes.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "testing/TestWorld.h"

using engine::ForceMode;
using engine::Space;
using engine::Vec3;
using physics_probes::body;
using physics_probes::box;

class Bodies : public testing_support::TestWorld {};

TEST_F(Bodies, NothingMovesAtTimeScaleZero) {
  auto* crate = box("crate", {0, 10, 0}, Vec3(1));
  auto* rb = body(crate);
  frames(1, 0.02f);
  rb->set_velocity({3, 0, 0});
  const Vec3 before = crate->position();
  engine::time().set_time_scale(0);
  frames(30, 0.02f);
  EXPECT_EQ(crate->position(), before);
  EXPECT_EQ(rb->velocity(), Vec3(3, rb->velocity().y, 0));
  engine::time().set_time_scale(1);
  frames(10, 0.02f);
  EXPECT_GT(crate->position().x, 0.3f);
  EXPECT_LT(crate->position().y, before.y);
}

TEST_F(Bodies, ForceModesDifferInHowMassCounts) {
  struct Case {
    ForceMode mode;
    float mass;
    float expected_speed;  // after one step of 0.02 s with 10 units along x
  } cases[] = {
      {ForceMode::force, 2, 10.f / 2 * 0.02f},
      {ForceMode::acceleration, 2, 10.f * 0.02f},
      {ForceMode::impulse, 2, 10.f / 2},
      {ForceMode::velocity_change, 2, 10.f},
  };
  for (const Case& c : cases) {
    engine::reset_world();
    auto* rb = body(box("crate", {0, 0, 0}, Vec3(1)), c.mass, false);
    frames(1, 0.02f);
    rb->add_force({10, 0, 0}, c.mode);
    frames(1, 0.02f);
    EXPECT_NEAR(rb->velocity().x, c.expected_speed, 1e-3) << static_cast<int>(c.mode);
  }
}

TEST_F(Bodies, RelativeForceTurnsWithTheObject) {
  auto* o = box("crate", {0, 0, 0}, Vec3(1));
  o->set_euler_angles({0, 90, 0});  // +Z forward turns toward +X
  auto* rb = body(o, 1, false);
  frames(1, 0.02f);
  rb->add_force({0, 0, 4}, ForceMode::velocity_change, Space::self);
  EXPECT_NEAR(rb->velocity().x, 4, 1e-3);
  EXPECT_NEAR(rb->velocity().z, 0, 1e-3);
}

TEST_F(Bodies, ExplosionForceFallsOffWithDistance) {
  std::vector<engine::Rigidbody*> bodies;
  for (float x : {2.f, 5.f, 8.f, 12.f}) bodies.push_back(body(box("c", {x, 0, 0}, Vec3(1)), 1, false));
  frames(1, 0.02f);
  for (auto* rb : bodies) rb->add_explosion_force(100, {0, 0, 0}, 10, 0, ForceMode::impulse);
  float last = 1e9f;
  for (int i = 0; i < 3; ++i) {
    Vec3 v = bodies[i]->velocity();
    EXPECT_GT(v.x, 0) << i;
    EXPECT_LT(v.x, last) << i;
    last = v.x;
  }
  // Nearest face at 1.5 m of a 10 m radius: 85 % of the push.
  EXPECT_NEAR(bodies[0]->velocity().x, 85, 0.5f);
  EXPECT_EQ(bodies[3]->velocity(), Vec3(0.f));  // beyond the radius
}

TEST_F(Bodies, UpwardsModifierLifts) {
  auto* rb = body(box("c", {4, 0, 0}, Vec3(1)), 1, false);
  frames(1, 0.02f);
  rb->add_explosion_force(10, {0, 0, 0}, 20, 2, ForceMode::impulse);
  EXPECT_GT(rb->velocity().y, 1);
}

TEST_F(Bodies, KinematicBodyFollowsItsObjectAndIgnoresForces) {
  auto* o = box("lift", {0, 0, 0}, Vec3(1));
  auto* rb = body(o);
  rb->is_kinematic = true;
  frames(1, 0.02f);
  rb->add_force({100, 0, 0}, ForceMode::impulse);
  frames(10, 0.02f);
  EXPECT_EQ(o->position(), Vec3(0.f));
  o->set_position({0, 3, 0});
  auto hit = engine::physics::raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 3.5f, 1e-3);
  EXPECT_EQ(hit->rigidbody, rb);
}

TEST_F(Bodies, FreezeRotationKeepsTheBodyUpright) {
  auto* o = box("c", {0, 0, 0}, Vec3(1));
  auto* rb = body(o, 1, false);
  rb->freeze_rotation = true;
  frames(1, 0.02f);
  rb->add_torque({0, 50, 0}, ForceMode::impulse);
  frames(5, 0.02f);
  EXPECT_NEAR(glm::length(rb->angular_velocity()), 0, 1e-5);
}

// A frozen axis holds while the others move; the body is not held still.
TEST_F(Bodies, FrozenPositionAxisHoldsWhileTheBodyFalls) {
  auto* o = box("c", {0, 10, 0}, Vec3(1));
  auto* rb = body(o);
  rb->constraints = engine::kFreezePositionX;
  frames(1, 0.02f);
  rb->add_force({5, 0, 5}, ForceMode::velocity_change);
  frames(10, 0.02f);
  EXPECT_NEAR(o->position().x, 0, 1e-4);
  EXPECT_GT(o->position().z, 0.5f);
  EXPECT_LT(o->position().y, 9.9f);
}

// A resting body holds its place against what lands on it and against bodies
// that do not move by physics, and moves again for a force, a blast or a
// static collider driven into it.
TEST_F(Bodies, RestingBodyHoldsUntilAForceOrAMovingColliderWakesIt) {
  box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* lying = box("lying", {0, 0.5f, 0}, Vec3(1));
  auto* rb = body(lying);
  frames(20, 0.02f);
  rb->rest();
  EXPECT_TRUE(rb->is_resting());
  EXPECT_TRUE(rb->is_sleeping());
  auto* dropped = box("dropped", {0, 3, 0}, Vec3(1));
  body(dropped, 50);
  auto* walker = box("walker", {-0.8f, 0.5f, 0}, {1, 1, 1});
  body(walker)->is_kinematic = true;
  const Vec3 at = lying->position();
  for (int i = 0; i < 60; ++i) {
    walker->set_position(walker->position() + Vec3(0.02f, 0, 0));
    frames(1, 0.02f);
  }
  EXPECT_EQ(lying->position(), at) << "neither a heavy box landing on it nor a kinematic body moves it";
  EXPECT_GT(dropped->position().y, 1.2f) << "what lands on it stays on top";
  EXPECT_TRUE(rb->is_resting());

  rb->add_force({0, 0, 5}, ForceMode::velocity_change);
  EXPECT_FALSE(rb->is_resting());
  frames(10, 0.02f);
  EXPECT_GT(lying->position().z, at.z + 0.3f);

  // A collider without a body (a vehicle, say) driven into it wakes it.
  frames(60, 0.02f);
  rb->rest();
  auto* truck = box("truck", lying->position() + Vec3(0, 0, -3), {2, 1, 2});
  for (int i = 0; i < 30 && rb->is_resting(); ++i) {
    truck->set_position(truck->position() + Vec3(0, 0, 0.1f));
    frames(1, 0.02f);
  }
  EXPECT_FALSE(rb->is_resting());
}

// A kinematic body that stood still and moves again pushes what is in its way.
TEST_F(Bodies, KinematicBodyThatStoodStillStillPushesWhenItMoves) {
  box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* pusher = box("pusher", {-2, 0.5f, 0}, Vec3(1));
  body(pusher)->is_kinematic = true;
  auto* crate = box("crate", {0, 0.5f, 0}, Vec3(1));
  body(crate);
  frames(100, 0.02f);  // still long enough to sleep, and so is the crate
  const float x = crate->position().x;
  for (int i = 0; i < 60; ++i) {
    pusher->set_position(pusher->position() + Vec3(0.05f, 0, 0));
    frames(1, 0.02f);
  }
  EXPECT_GT(crate->position().x, x + 1.f);
}

// A grouped body falling onto a shelf: stopped by a static shelf, a kinematic
// one in no group and a dynamic one of another group; passing through another
// group's kinematic body (a limp part over a living soldier) and its own group.
// A part that meets no other group (a limb) passes through the dynamic one too.
TEST_F(Bodies, GroupedBodiesFallThroughOtherGroupsKinematicBodiesOnly) {
  struct Case {
    const char* shelf;
    bool has_body;
    int group;
    bool kinematic;
    bool part_meets_other_groups;
    bool stopped;
  } cases[] = {
      {"static shelf", false, 0, false, true, true},
      {"kinematic body in no group", true, 0, true, true, true},
      {"dynamic body of another group", true, 2, false, true, true},
      {"kinematic body of another group", true, 2, true, true, false},
      {"kinematic body of its own group", true, 1, true, true, false},
      {"static shelf, to a limb", false, 0, false, false, true},
      {"dynamic body in no group, to a limb", true, 0, false, false, true},
      {"dynamic body of another group, to a limb", true, 2, false, false, false},
  };
  for (const Case& c : cases) {
    engine::reset_world();
    auto* shelf = box("shelf", {0, 0, 0}, Vec3(4, 0.5f, 4));
    if (c.has_body) {
      auto* rb = body(shelf, 50, false);
      rb->is_kinematic = c.kinematic;
      rb->collision_group = c.group;
    }
    auto* part = body(box("part", {0, 1, 0}, Vec3(0.3f)));
    part->collision_group = 1;
    part->meets_other_groups = c.part_meets_other_groups;
    frames(60, 1.f / 60);
    EXPECT_EQ(part->object().position().y > 0, c.stopped) << c.shelf;
  }
}
