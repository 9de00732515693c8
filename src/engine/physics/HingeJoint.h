#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Turns about axis only (elbows, knees).
class HingeJoint : public Joint {
  FARSHOT_COMPONENT(HingeJoint, Joint)
 public:
  bool use_limits = true;
  float min_angle = -90;  // degrees, own body relative to the connected one
  float max_angle = 90;

  btTypedConstraint* make_constraint(btRigidBody& own, const Mat4& own_frame, btRigidBody* other,
                                     const Mat4& other_frame) const override;
};

}  // namespace engine
