// PhysicsScene's step: kinematic targets and forces in, poses back to the
// objects, then contacts, resting bodies woken and trigger overlaps.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsSceneParts.h"
#include "engine/scene/Object.h"

namespace engine::physics::detail {

namespace {

// Bullet keeps points a little apart from each other; closer than this is touching.
constexpr float kContactSlop = 0.01f;

int depth(const Object& o) {
  int d = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

void PhysicsScene::before_step(float dt) {
  for (auto& up : bodies_) {
    BodyEntry& b = *up;
    if (!b.in_world) continue;
    btRigidBody& body = *b.body;
    if (b.applied.is_kinematic) {
      const bool targeted = b.target_position || b.target_rotation;
      if (targeted) {
        Object& bo = b.rb->object();
        Quat r = b.target_rotation.value_or(bo.rotation());
        b.motion.target = bt_pose(b.target_position.value_or(bo.position()) + r * b.com, r);
        if (body.getActivationState() == ISLAND_SLEEPING) body.forceActivationState(DISABLE_DEACTIVATION);
      }
      // A kinematic body that stood still for a whole step has no motion
      // left to give: it sleeps (costing nothing) until it moves again.
      const bool still = !targeted && b.serial == b.step_serial && b.shape_serial == b.step_shape_serial;
      b.step_serial = b.serial;
      b.step_shape_serial = b.shape_serial;
      if (still && body.getActivationState() != ISLAND_SLEEPING) hold_still(body);
    } else if (b.acceleration != Vec3(0.f) || b.angular_acceleration != Vec3(0.f)) {
      body.setLinearVelocity(body.getLinearVelocity() + bt(b.acceleration * dt) * body.getLinearFactor());
      body.setAngularVelocity(body.getAngularVelocity() + bt(b.angular_acceleration * dt) * body.getAngularFactor());
      body.activate(true);
      b.acceleration = b.angular_acceleration = Vec3(0.f);
    }
    b.velocity_before = from_bt(body.getLinearVelocity());
  }
}

void PhysicsScene::step(float dt) {
  sync();
  before_step(dt);
  world_->stepSimulation(dt, 0, dt);
  write_back();
  collect_contacts();
  collect_triggers();
  tracker_.finish_step();
  for (btCollisionObject* o : moved_statics_) o->setActivationState(ISLAND_SLEEPING);
  moved_statics_.clear();
}

// Poses go back to the objects, parents before children, since a child's
// world pose is kept relative to its parent.
void PhysicsScene::write_back() {
  std::vector<std::pair<int, BodyEntry*>> moved;
  for (auto& up : bodies_) {
    BodyEntry& b = *up;
    if (!b.in_world) continue;
    if (b.applied.is_kinematic) {
      if (b.target_position || b.target_rotation) moved.push_back({depth(b.rb->object()), &b});
      continue;
    }
    bool active = b.body->isActive();
    if (active || b.was_active) moved.push_back({depth(b.rb->object()), &b});
    b.was_active = active;
  }
  std::stable_sort(moved.begin(), moved.end(), [](auto& x, auto& y) { return x.first < y.first; });
  for (auto& [d, bp] : moved) {
    BodyEntry& b = *bp;
    Object& bo = b.rb->object();
    const btTransform& t = b.applied.is_kinematic ? b.motion.target : b.body->getWorldTransform();
    Quat r = from_bt(t.getRotation());
    bo.set_position_and_rotation(from_bt(t.getOrigin()) - r * b.com, r);
    b.written = bo.world_matrix();
    b.serial = bo.transform_serial();
    b.target_position.reset();
    b.target_rotation.reset();
    for (ColliderEntry* e : b.riders)
      if (e->own) sync_rider(*e);
  }
}

void PhysicsScene::collect_contacts() {
  auto velocity = [](const btCollisionObject* o) {
    BodyEntry* b = body_at(o);
    return b ? b->velocity_before : Vec3(0.f);
  };
  for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      if (p.getDistance() > kContactSlop) continue;
      ColliderEntry* a = entry_at(m->getBody0(), p.m_index0);
      ColliderEntry* b = entry_at(m->getBody1(), p.m_index1);
      if (!a || !b || a == b) continue;
      Vec3 point = (from_bt(p.getPositionWorldOnA()) + from_bt(p.getPositionWorldOnB())) * 0.5f;
      Vec3 v = velocity(m->getBody0()) - velocity(m->getBody1());
      tracker_.touch(*a->collider, *b->collider, point, from_bt(p.m_normalWorldOnB), v);
      touched_resting(m->getBody0(), m->getBody1());
    }
  }
  wake_touched_resting();
}

// A resting body touched by a solid static collider moved this step wakes
// and is pushed from the next step on.
void PhysicsScene::touched_resting(const btCollisionObject* a, const btCollisionObject* b) {
  for (auto [rest, other] : {std::pair{a, b}, std::pair{b, a}}) {
    BodyEntry* r = body_at(rest);
    if (r && r->resting && other->getUserIndex() == kColliderOwner && other->isActive()) to_wake_.push_back(r);
  }
}

void PhysicsScene::wake_touched_resting() {
  for (BodyEntry* b : to_wake_) set_resting(*b, false);
  to_wake_.clear();
}

void PhysicsScene::collect_triggers() {
  for (auto& up : colliders_) {
    ColliderEntry& e = *up;
    if (!e.own || !e.key.trigger) continue;
    Touching probe(e.own.get(), QueryFilter{kAllLayers, true}, true);
    probe.m_collisionFilterGroup = static_cast<int>(layer_bit(e.layer));
    probe.m_collisionFilterMask = static_cast<int>(rows_[e.layer]);
    world_->contactTest(e.own.get(), probe);
    for (ColliderEntry* other : probe.found) {
      if (other == &e || (e.body && other->body == e.body)) continue;  // a body's own parts
      if (!(rows_[e.layer] & layer_bit(other->layer))) continue;
      tracker_.overlap(*e.collider, *other->collider);
    }
  }
}

}  // namespace engine::physics::detail
