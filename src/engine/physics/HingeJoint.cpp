#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine {

FARSHOT_REGISTER(HingeJoint) {
  c.field<&Self::use_limits>("use_limits");
  c.field<&Self::min_angle>("min_angle");
  c.field<&Self::max_angle>("max_angle");
}

btTypedConstraint* HingeJoint::make_constraint(btRigidBody& own, const Mat4& own_frame, btRigidBody* other,
                                               const Mat4& other_frame) const {
  // Bullet hinges turn about their frame's z axis; ours turn about x.
  const Mat4 x_to_z(Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0), Vec4(1, 0, 0, 0), Vec4(0, 0, 0, 1));
  float lo = min_angle * kDeg2Rad, hi = max_angle * kDeg2Rad;
  btHingeConstraint* h;
  if (other) {
    // The connected body first, so the angle is the own body's relative to it.
    h = new btHingeConstraint(*other, own, physics::detail::joint_frame(other_frame * x_to_z),
                              physics::detail::joint_frame(own_frame * x_to_z));
  } else {
    h = new btHingeConstraint(own, physics::detail::joint_frame(own_frame * x_to_z));
    std::swap(lo, hi);  // measured the other way round against the world
    lo = -lo;
    hi = -hi;
  }
  if (use_limits) h->setLimit(lo, hi);
  return h;
}

}  // namespace engine
