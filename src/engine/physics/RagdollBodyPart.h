#pragma once
// One bone of a humanoid ragdoll: its object carries a collider and a
// Rigidbody (added kinematic by the ragdoll when missing). The index is what
// shooters read from a hit collider to tell the ragdoll which part was hit.
#include "engine/scene/ClassBuilder.h"

namespace engine {

class Collider;
class HumanoidRagdoll;
class Rigidbody;

class RagdollBodyPart : public Component {
  FARSHOT_COMPONENT(RagdollBodyPart, Component)
 public:
  int index = -1;  // 0.. within its ragdoll, unique
  float mass = 5;  // kilograms while limp

  // The ragdoll this part belongs to (on an ancestor), or null.
  HumanoidRagdoll* ragdoll() const;
  Rigidbody* body() const;
  Collider* collider() const;
  // The part of a hit collider, or null when it is not a body part.
  static RagdollBodyPart* of(const Collider* hit);
};

}  // namespace engine
