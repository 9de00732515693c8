/*
 * Carries calls on a Rigidbody to the Bullet body that the current physics scene keeps for it.
 * Readers go through built(), which leaves a resting body at rest; calls that push or wake go
 * through dynamic(), which ends the rest and turns kinematic bodies away. Accelerations and move
 * targets are not given to Bullet here but left in the body's scene entry.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace engine {

FARSHOT_REGISTER(Rigidbody) {
  c.field<&Self::mass>("mass");
  c.field<&Self::drag>("drag", "a rate per second; below 0 counts as 0");
  c.field<&Self::angular_drag>("angular_drag", "a rate per second; below 0 counts as 0");
  c.field<&Self::use_gravity>("use_gravity");
  c.field<&Self::is_kinematic>("is_kinematic");
  c.field<&Self::detect_collisions>("detect_collisions");
  c.field<&Self::freeze_rotation>("freeze_rotation");
  c.field<&Self::collision_group>("collision_group");
  c.field<&Self::meets_other_groups>("meets_other_groups");
  c.field<&Self::constraints>("constraints");
  c.handler<&Self::wake_up>("wake_up");
  c.handler<&Self::sleep>("sleep");
}

namespace {
using physics::detail::bt;
using physics::detail::from_bt;

physics::detail::PhysicsScene* scene() {
  auto* s = PhysicsSystem::current();
  return s ? &s->scene() : nullptr;
}

// Null without a current physics system or a body in its scene. The methods below touch entry_
// only after this has succeeded, since it starts out null.
btRigidBody* built(Rigidbody& rb) {
  auto* s = scene();
  return s ? s->bullet_body(rb) : nullptr;
}

// Built and moved by physics (forces mean nothing to kinematic bodies); a
// resting body is woken, since whoever asks for it means to move it.
btRigidBody* dynamic(Rigidbody& rb) {
  btRigidBody* b = built(rb);
  if (!b) return nullptr;
  auto& entry = *scene()->body_entry(rb);
  scene()->set_resting(entry, false);
  // Applied before the kinematic test, so that a field changed since the last step already counts
  // for this call.
  scene()->apply_settings(entry);
  return b->isKinematicObject() ? nullptr : b;
}
}  // namespace

// The search starts at the object itself. A disabled body does not end it: the climb goes on to
// the next ancestor.
Rigidbody* Rigidbody::find_for(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    for (auto& c : p->components())
      if (c->class_info().is_a(static_class()) && c->is_active_and_enabled()) return static_cast<Rigidbody*>(c.get());
  return nullptr;
}

void Rigidbody::on_enable() {
  if (auto* s = scene()) s->body_enabled(*this);
}

void Rigidbody::on_disable() {
  if (auto* s = scene()) s->body_disabled(*this);
}

Vec3 Rigidbody::velocity() const {
  btRigidBody* b = built(const_cast<Rigidbody&>(*this));
  return b ? from_bt(b->getLinearVelocity()) : Vec3(0.f);
}

void Rigidbody::set_velocity(const Vec3& v) {
  if (btRigidBody* b = dynamic(*this)) {
    // Bullet does not apply the linear factor when a velocity is set, so frozen axes are masked
    // here: a factor of (1, 0, 1) turns (3, 4, 5) into (3, 0, 5).
    b->setLinearVelocity(bt(v) * b->getLinearFactor());
    b->activate(true);
  }
}

Vec3 Rigidbody::angular_velocity() const {
  btRigidBody* b = built(const_cast<Rigidbody&>(*this));
  return b ? from_bt(b->getAngularVelocity()) : Vec3(0.f);
}

void Rigidbody::set_angular_velocity(const Vec3& w) {
  if (btRigidBody* b = dynamic(*this)) {
    b->setAngularVelocity(bt(w) * b->getAngularFactor());
    b->activate(true);
  }
}

Vec3 Rigidbody::world_center_of_mass() const {
  btRigidBody* b = built(const_cast<Rigidbody&>(*this));
  return b ? from_bt(b->getCenterOfMassPosition()) : object().position();
}

void Rigidbody::add_force(const Vec3& force, ForceMode mode, Space space) {
  btRigidBody* b = dynamic(*this);
  if (!b) return;
  btVector3 f = bt(space == Space::self ? object().rotation() * force : force);
  switch (mode) {
    case ForceMode::force:
      b->applyCentralForce(f);
      break;
    case ForceMode::acceleration:
      // Summed in the entry, so several calls before a step add up.
      entry_->acceleration += from_bt(f);
      break;
    case ForceMode::impulse:
      // Bullet multiplies by the inverse mass at once: an impulse of 10 on a mass of 5 adds 2 to
      // the speed.
      b->applyCentralImpulse(f);
      break;
    case ForceMode::velocity_change:
      b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
      break;
  }
  b->activate(true);
}

void Rigidbody::add_torque(const Vec3& torque, ForceMode mode, Space space) {
  btRigidBody* b = dynamic(*this);
  if (!b) return;
  btVector3 t = bt(space == Space::self ? object().rotation() * torque : torque);
  switch (mode) {
    case ForceMode::force:
      b->applyTorque(t);
      break;
    case ForceMode::acceleration:
      entry_->angular_acceleration += from_bt(t);
      break;
    case ForceMode::impulse:
      b->applyTorqueImpulse(t);
      break;
    case ForceMode::velocity_change:
      b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
      break;
  }
  b->activate(true);
}

void Rigidbody::add_force_at_position(const Vec3& force, const Vec3& position, ForceMode mode) {
  btRigidBody* b = dynamic(*this);
  if (!b) return;
  // Bullet wants the offset from the centre of mass, along world axes; a push off centre also
  // turns the body.
  btVector3 rel = bt(position) - b->getCenterOfMassPosition();
  // Acceleration and velocity change do not depend on mass: scale them up to a force or impulse.
  float m = b->getInvMass() > 0 ? 1.f / b->getInvMass() : 0.f;
  switch (mode) {
    case ForceMode::force:
      b->applyForce(bt(force), rel);
      break;
    case ForceMode::acceleration:
      // With a mass of 4, an acceleration of 3 becomes a force of 12, which Bullet divides by 4
      // again.
      b->applyForce(bt(force) * m, rel);
      break;
    case ForceMode::impulse:
      b->applyImpulse(bt(force), rel);
      break;
    case ForceMode::velocity_change:
      b->applyImpulse(bt(force) * m, rel);
      break;
  }
  b->activate(true);
}

void Rigidbody::add_explosion_force(float force, const Vec3& position, float radius, float upwards_modifier,
                                    ForceMode mode) {
  btRigidBody* b = dynamic(*this);
  if (!b) return;
  btVector3 lo, hi;
  b->getAabb(lo, hi);
  // A position inside the bounds clamps to itself, giving distance 0 and the full force.
  Vec3 nearest = glm::clamp(position, from_bt(lo), from_bt(hi));
  float d = glm::length(nearest - position);
  if (radius > 0 && d >= radius) return;
  // With radius 10 and the nearest point 4 away the share is 0.6, so a force of 50 pushes with 30.
  float share = radius > 0 ? 1.f - d / radius : 1.f;
  Vec3 centre = from_bt(b->getCenterOfMassPosition());
  // Only the direction uses the lowered centre; the distance above does not. A body level with the
  // blast and 4 to its side, with a modifier of 2, is pushed along (4, 2, 0).
  Vec3 dir = normalized(centre - (position - vec::up * upwards_modifier));
  // A zero direction would push nowhere, so it becomes straight up.
  if (dir == Vec3(0.f)) dir = vec::up;
  add_force(dir * force * share, mode);
}

bool Rigidbody::is_sleeping() const {
  btRigidBody* b = built(const_cast<Rigidbody&>(*this));
  if (b && entry_->resting) return true;
  return b && !b->isKinematicObject() && b->getActivationState() == ISLAND_SLEEPING;
}

bool Rigidbody::is_resting() const { return built(const_cast<Rigidbody&>(*this)) && entry_->resting; }

void Rigidbody::rest() {
  // Uses built() because dynamic() would end a rest already under way.
  if (is_kinematic || !built(*this)) return;
  scene()->set_resting(*entry_, true);
}

void Rigidbody::sleep() {
  if (btRigidBody* b = dynamic(*this)) {
    // dynamic() has already ended any rest, so this is Bullet's own sleep. The velocities are
    // cleared so that the body does not resume its old motion on waking.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::wake_up() {
  if (btRigidBody* b = dynamic(*this)) b->activate(true);
}

void Rigidbody::move_position(const Vec3& position) {
  // Only records the target; a later call before the step replaces it.
  if (built(*this)) entry_->target_position = position;
}

void Rigidbody::move_rotation(const Quat& rotation) {
  if (built(*this)) entry_->target_rotation = glm::normalize(rotation);
}

void Rigidbody::set_kinematic(bool kinematic) {
  // Set before the check, so the choice is kept even when no body is built yet.
  is_kinematic = kinematic;
  if (!built(*this)) return;
  scene()->set_resting(*entry_, false);
  scene()->apply_settings(*entry_);
}

}  // namespace engine
