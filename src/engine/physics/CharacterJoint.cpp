/*
 * Registers the joint's swing axis and limits as fields and turns them into a Bullet cone-twist
 * constraint. The limits are kept in degrees and converted to radians only when the constraint is
 * made, so a limit of 20 reaches Bullet as about 0.349.
 */
#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine {

FARSHOT_REGISTER(CharacterJoint) {
  c.field<&Self::swing_axis>("swing_axis");
  c.field<&Self::twist_limit>("twist_limit");
  c.field<&Self::swing1_limit>("swing1_limit");
  c.field<&Self::swing2_limit>("swing2_limit");
}

btTypedConstraint* CharacterJoint::make_constraint(btRigidBody& own, const Mat4& own_frame, btRigidBody* other,
                                                   const Mat4& other_frame) const {
  using physics::detail::joint_frame;
  // With a second body, `other` is Bullet's body A and `own` body B, and the frames must follow
  // the same order.
  btConeTwistConstraint* c =
      other ? new btConeTwistConstraint(*other, own, joint_frame(other_frame), joint_frame(own_frame))
            : new btConeTwistConstraint(own, joint_frame(own_frame));
  // Bullet's first swing span is about the frame's z axis, the second about y.
  c->setLimit(swing2_limit * kDeg2Rad, swing1_limit * kDeg2Rad, twist_limit * kDeg2Rad);
  return c;
}

}  // namespace engine
