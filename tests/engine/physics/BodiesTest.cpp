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
