// The math conventions every gameplay file leans on: which way an angle
// turns, in which order, and the small helpers that must not overshoot.
#include <gtest/gtest.h>

#include "engine/base/Math.h"

using engine::Quat;
using engine::Vec3;
namespace vec = engine::vec;

namespace {
// The tolerance absorbs float rounding. A NaN in either vector makes the comparison false and so
// fails, and the failure prints both vectors.
testing::AssertionResult near(const Vec3& got, const Vec3& want) {
  if (glm::length(got - want) < 1e-4f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x
                                     << ", " << want.y << ", " << want.z << ")";
}
}  // namespace

TEST(Math, EulerAnglesTurnTheDocumentedWay) {
  struct Case {
    Vec3 degrees, axis, turns_to;
  } cases[] = {
      {{0, 90, 0}, vec::forward, vec::right},  // yaw: +Z toward +X
      {{90, 0, 0}, vec::forward, vec::down},   // pitch: +Z toward -Y
      {{0, 0, 90}, vec::right, vec::up},       // roll: +X toward +Y
      {{0, -90, 0}, vec::forward, vec::left},
  };
  for (const Case& c : cases) EXPECT_TRUE(near(engine::euler(c.degrees) * c.axis, c.turns_to));
}

TEST(Math, EulerAppliesRollThenPitchThenYawAndReadsBack) {
  const Vec3 v(0.3f, -0.5f, 0.8f);
  const Quat q = engine::euler(20, 40, 60);
  // The rightmost rotation acts first, so v is rolled by 60, then pitched by 20, then yawed by 40.
  // Three different angles and a vector off the axes make a wrong order visible.
  const Vec3 by_steps = engine::angle_axis(40, vec::up) *
                        (engine::angle_axis(20, vec::right) * (engine::angle_axis(60, vec::forward) * v));
  EXPECT_TRUE(near(q * v, by_steps));
  EXPECT_TRUE(near(engine::euler_angles(q), {20, 40, 60}));
  // Read back in 0..360.
  EXPECT_TRUE(near(engine::euler_angles(engine::euler(-10, -30, 0)), {350, 330, 0}));
}

TEST(Math, MoveTowardsStepsAndNeverOvershoots) {
  struct Case {
    float from, to, step, want;
  } cases[] = {{0, 10, 3, 3}, {9, 10, 3, 10}, {10, 0, 3, 7}, {-1, -2, 5, -2}, {4, 4, 1, 4}};
  // Exact equality is meant: from 9 toward 10 by 3 must give 10 itself, not 12 or a value close to
  // 10.
  for (const Case& c : cases) EXPECT_EQ(engine::move_towards(c.from, c.to, c.step), c.want) << c.from << "->" << c.to;

  // The target is 5 away, so a step of 1 covers a fifth of (0, 3, 4).
  EXPECT_TRUE(near(engine::move_towards(Vec3(0), {0, 3, 4}, 1), {0, 0.6f, 0.8f}));
  EXPECT_EQ(engine::move_towards(Vec3(0), {0, 3, 4}, 6), Vec3(0, 3, 4));  // lands exactly
}

TEST(Math, InterpolationClampsItsFactor) {
  EXPECT_EQ(engine::lerp(2.f, 4.f, -1.f), 2.f);
  EXPECT_EQ(engine::lerp(2.f, 4.f, 0.5f), 3.f);
  EXPECT_EQ(engine::lerp(2.f, 4.f, 3.f), 4.f);
  EXPECT_EQ(engine::lerp(Vec3(0), Vec3(10), 1.5f), Vec3(10));
  EXPECT_EQ(engine::lerp(engine::Color(0), engine::Color(1), -2.f), engine::Color(0));
  EXPECT_EQ(engine::lerp_unclamped(Vec3(0), Vec3(10), 1.5f), Vec3(15));  // the one that does not
  const Quat a = engine::identity_rotation(), b = engine::euler(0, 90, 0);
  // A factor of 2 counts as 1 and gives b. The rotations are compared by the angle between them,
  // in degrees.
  EXPECT_LT(engine::angle(engine::lerp(a, b, 2.f), b), 1e-2f);
  EXPECT_LT(engine::angle(engine::slerp(a, b, -1.f), a), 1e-2f);
  // a and b are 90 degrees apart: a step of 30 gets a third of the way, and one of 120 stops at b.
  EXPECT_NEAR(engine::angle(engine::rotate_towards(a, b, 30), a), 30, 1e-2f);
  EXPECT_LT(engine::angle(engine::rotate_towards(a, b, 120), b), 1e-2f);
}

TEST(Math, PointsCloserThanTheEpsilonAreTheSame) {
  const Vec3 p(1, -2, 3);
  EXPECT_TRUE(engine::same_point(p, p + Vec3(0, 0, 0.9e-5f)));
  EXPECT_FALSE(engine::same_point(p, p + Vec3(0, 0, 1.1e-5f)));
  // The shorter way round counts, with its sign: 350 to 10 passes through 360 and gives 20, where
  // a plain subtraction would give -340.
  EXPECT_NEAR(engine::delta_angle(350, 10), 20, 1e-4f);
  EXPECT_NEAR(engine::delta_angle(10, 350), -20, 1e-4f);
}
