/*
 * Implements the interpolation, stepping and rotation helpers on top of glm. Rotations are built
 * from degrees by angle_axis and euler and taken apart again by euler_angles, so these must agree
 * on the order of the axes. Degenerate input, such as a zero vector, is mostly caught by
 * normalized, whose zero result the callers test for.
 */
#include "engine/base/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float clamp01(float v) { return clamp(v, 0.f, 1.f); }

int saturating_add(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Overflow needs both numbers to have the same sign, so the sign of b tells which limit was
  // passed: the largest int plus 1 stays the largest int.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
Color lerp(const Color& a, const Color& b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp_unclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

Quat lerp(const Quat& a, const Quat& b, float t) {
  t = clamp01(t);
  // q and -q are the same rotation; a negative dot product means the other sign is nearer, and
  // blending toward it takes the shorter arc.
  Quat target = glm::dot(a, b) < 0.f ? -b : b;
  Quat q = a * (1.f - t) + target * t;
  return glm::normalize(q);
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

float move_towards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

Vec3 move_towards(const Vec3& current, const Vec3& target, float max_delta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // The zero test also covers a negative max_delta, where the division below would otherwise be by
  // zero.
  if (len <= max_delta || len == 0.f) return target;
  return current + d / len * max_delta;
}

float angle(const Quat& a, const Quat& b) {
  // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos out
  // of its domain.
  float d = std::min(std::fabs(glm::dot(a, b)), 1.f);
  // The dot product is the cosine of half the angle: 0.7071 gives 45, doubled to 90 degrees.
  // Nearly equal rotations give exactly 0, which rotate_towards tests for.
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

float angle(const Vec3& a, const Vec3& b) {
  float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0.f;
  return std::acos(clamp(glm::dot(a, b) / denom, -1.f, 1.f)) * kRad2Deg;
}

Quat rotate_towards(const Quat& from, const Quat& to, float max_degrees) {
  float a = angle(from, to);
  if (a == 0.f) return to;
  // The step as a share of the whole angle: 90 degrees apart with a limit of 30 gives a factor of
  // 1/3.
  return slerp(from, to, std::min(1.f, max_degrees / a));
}

float delta_angle(float from, float to) {
  // From 10 to 350 the difference 340 becomes -20; from 350 to 10, -340 becomes 20. Opposite
  // angles give 180, not -180.
  float d = std::fmod(to - from, 360.f);
  if (d < 0) d += 360.f;
  if (d > 180.f) d -= 360.f;
  return d;
}

bool same_point(const Vec3& a, const Vec3& b) { return glm::length(a - b) < kPointEpsilon; }
float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Vec3 normalized(const Vec3& v) {
  float len = glm::length(v);
  return len > 1e-6f ? v / len : Vec3(0.f);
}

Quat angle_axis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, normalized(axis)); }

Quat euler(float x, float y, float z) {
  // The rightmost factor acts first: roll, then pitch, then yaw.
  return angle_axis(y, vec::up) * angle_axis(x, vec::right) * angle_axis(z, vec::forward);
}
Quat euler(const Vec3& d) { return euler(d.x, d.y, d.z); }

namespace {
float wrap360(float deg) {
  float r = std::fmod(deg, 360.f);
  if (r < 0) r += 360.f;
  // Rounding noise just below zero would otherwise come out as almost 360.
  if (r >= 360.f - 1e-4f) r = 0.f;
  return r;
}
}  // namespace

// R = Ry * Rx * Rz; m[col][row] in glm's layout.
Vec3 euler_angles(const Quat& q) {
  Mat3 m = glm::mat3_cast(glm::normalize(q));
  float r12 = m[2][1];
  float x = std::asin(clamp(-r12, -1.f, 1.f));
  float y, z;
  // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis and cannot be
  // told apart, so the other branch sets roll to 0 and gives the whole turn to yaw.
  if (std::fabs(r12) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat look_rotation(const Vec3& forward, const Vec3& up) {
  Vec3 z = normalized(forward);
  if (glm::length(z) == 0.f) return identity_rotation();
  Vec3 x = glm::cross(up, z);
  // When up is parallel to forward the cross product vanishes, so another axis stands in, chosen
  // not to be parallel to z itself.
  if (glm::length(x) < 1e-6f) x = glm::cross(std::fabs(z.x) < 0.9f ? vec::right : vec::forward, z);
  x = glm::normalize(x);
  Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(Mat3(x, y, z)));
}

Quat from_to_rotation(const Vec3& from, const Vec3& to) {
  Vec3 a = normalized(from), b = normalized(to);
  if (glm::length(a) == 0.f || glm::length(b) == 0.f) return identity_rotation();
  return glm::rotation(a, b);
}

}  // namespace engine
