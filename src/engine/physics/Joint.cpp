/*
 * Registers a joint's data fields and tells the current physics scene when the joint is enabled or
 * disabled; the scene, not the joint, makes and removes the Bullet constraint.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace engine {

FARSHOT_REGISTER(Joint) {
  c.field<&Self::connected_body>("connected_body");
  c.field<&Self::anchor>("anchor");
  c.field<&Self::axis>("axis");
  c.field<&Self::enable_collision>("enable_collision");
}

void Joint::on_enable() {
  if (auto* s = PhysicsSystem::current()) s->scene().joint_enabled(*this);
}

void Joint::on_disable() {
  if (auto* s = PhysicsSystem::current()) s->scene().joint_disabled(*this);
}

}  // namespace engine
