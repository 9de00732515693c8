#pragma once
// A joint links the body on its own object to connected_body (or to a fixed
// point in the world when that is empty). Its frame sits at anchor in the own
// object's space, with axis as its main direction; the connected side's frame
// is taken from where both bodies are when the joint is made, so limits are
// measured from that pose.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

class btRigidBody;
class btTypedConstraint;

namespace engine {

class Rigidbody;
namespace physics::detail {
struct JointEntry;
class PhysicsScene;
}  // namespace physics::detail

class Joint : public Component {
  FARSHOT_COMPONENT(Joint, Component)
 public:
  Ref<Rigidbody> connected_body;
  Vec3 anchor{0.f};               // own object's space
  Vec3 axis{1, 0, 0};             // own object's space
  bool enable_collision = false;  // between the two linked bodies

  void on_enable() override;
  void on_disable() override;

  // The joint frame's second axis (made perpendicular to axis).
  virtual Vec3 secondary_axis() const { return {0, 1, 0}; }
  // The Bullet constraint; frames are in each body's centre-of-mass space,
  // x along the joint axis. other is null for a joint to the world.
  virtual btTypedConstraint* make_constraint(btRigidBody& own, const Mat4& own_frame, btRigidBody* other,
                                             const Mat4& other_frame) const = 0;

 private:
  friend class physics::detail::PhysicsScene;
  physics::detail::JointEntry* entry_ = nullptr;
};

}  // namespace engine
