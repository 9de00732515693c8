#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// A ball joint with limits (shoulders, hips, neck): twist about axis, swing
// about swing_axis and about the axis perpendicular to both.
class CharacterJoint : public Joint {
  FARSHOT_COMPONENT(CharacterJoint, Joint)
 public:
  Vec3 swing_axis{0, 1, 0};  // own object's space
  float twist_limit = 20;    // degrees either way
  float swing1_limit = 40;   // about swing_axis
  float swing2_limit = 40;   // about axis × swing_axis

  Vec3 secondary_axis() const override { return swing_axis; }
  btTypedConstraint* make_constraint(btRigidBody& own, const Mat4& own_frame, btRigidBody* other,
                                     const Mat4& other_frame) const override;
};

}  // namespace engine
