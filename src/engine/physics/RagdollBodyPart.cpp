/*
 * Finds a part's relations afresh on each call instead of storing them: the ragdoll up the object
 * hierarchy, the body and collider on its own object, and, from a hit collider, the part on that
 * collider's object.
 */
#include "engine/physics/RagdollBodyPart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/HumanoidRagdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {

FARSHOT_REGISTER(RagdollBodyPart) {
  c.field<&Self::index>("index");
  c.field<&Self::mass>("mass");
}

HumanoidRagdoll* RagdollBodyPart::ragdoll() const { return object().get_in_parent<HumanoidRagdoll>(); }

Rigidbody* RagdollBodyPart::body() const { return object().get<Rigidbody>(); }

Collider* RagdollBodyPart::collider() const { return object().get<Collider>(); }

RagdollBodyPart* RagdollBodyPart::of(const Collider* hit) {
  return hit ? hit->object().get<RagdollBodyPart>() : nullptr;
}

}  // namespace engine
