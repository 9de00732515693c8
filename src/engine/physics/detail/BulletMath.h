#pragma once
// Private to engine_physics (it includes Bullet): our math types to Bullet's and back.
#include <btBulletDynamicsCommon.h>

#include "engine/base/Math.h"

namespace engine::physics::detail {

inline btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 from_bt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat from_bt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// A position and rotation as a Bullet transform.
inline btTransform bt_pose(const Vec3& p, const Quat& r) { return btTransform(bt(r), bt(p)); }

// A rigid Mat4 as a Bullet transform.
inline btTransform joint_frame(const Mat4& m) {
  btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
  return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

}  // namespace engine::physics::detail
