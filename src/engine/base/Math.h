#pragma once
// Vector types and the game's math conventions.
//
// Left-handed, Y up, +Z forward, +X right. Euler angles are degrees: yaw about
// Y turns +Z toward +X, pitch about X turns +Z toward -Y, roll about Z turns
// +X toward +Y; a rotation applies roll, then pitch, then yaw.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // linear RGBA, 0..1

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;
// Two points are the same point when closer than this.
inline constexpr float kPointEpsilon = 1e-5f;

namespace vec {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
}  // namespace vec

inline Quat identity_rotation() { return Quat(1, 0, 0, 0); }

// A half-line: cameras make them from screen points, ray casts consume them.
struct Ray {
  Vec3 origin{0.f};
  Vec3 direction{0.f, 0.f, 1.f};  // unit length
  Vec3 point(float distance) const { return origin + direction * distance; }
};

float clamp(float v, float lo, float hi);
float clamp01(float v);
// a + b, held at int's limits instead of wrapping round.
int saturating_add(int a, int b);
// Linear interpolation; the factor is clamped to 0..1.
float lerp(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Color lerp(const Color& a, const Color& b, float t);
Vec3 lerp_unclamped(const Vec3& a, const Vec3& b, float t);
// Normalised linear interpolation along the shorter arc, factor clamped.
Quat lerp(const Quat& a, const Quat& b, float t);
Quat slerp(const Quat& a, const Quat& b, float t);
// Moves toward the target by at most max_delta; never overshoots.
float move_towards(float current, float target, float max_delta);
Vec3 move_towards(const Vec3& current, const Vec3& target, float max_delta);
Quat rotate_towards(const Quat& from, const Quat& to, float max_degrees);
// Shortest signed difference between two angles in degrees, -180..180.
float delta_angle(float from, float to);
// Angle between two rotations in degrees.
float angle(const Quat& a, const Quat& b);
float angle(const Vec3& a, const Vec3& b);

bool same_point(const Vec3& a, const Vec3& b);
float distance(const Vec3& a, const Vec3& b);
Vec3 normalized(const Vec3& v);  // zero stays zero

Quat euler(const Vec3& degrees);
Quat euler(float x, float y, float z);
// Euler angles of a rotation, each in 0..360.
Vec3 euler_angles(const Quat& q);
Quat angle_axis(float degrees, const Vec3& axis);
// Rotation whose +Z looks along forward with +Y as close to up as possible.
Quat look_rotation(const Vec3& forward, const Vec3& up = vec::up);
Quat from_to_rotation(const Vec3& from, const Vec3& to);

}  // namespace engine
