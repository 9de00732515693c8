#pragma once
// What the source files of PhysicsScene share: which entry a Bullet object
// stands for, the filter and probe of queries and triggers, holding a body
// still.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/detail/PhysicsScene.h"
#include "engine/scene/Object.h"

namespace engine::physics::detail {

// Changes whenever the object gets another parent somewhere up its chain.
inline std::uint64_t lineage(const Object& o) {
  std::uint64_t h = 1469598103934665603ull;
  for (const Object* p = o.parent(); p; p = p->parent())
    h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
  return h;
}

// Asleep with no motion: Bullet leaves it out of every step (no bounds
// update, no kinematic state) until it is woken.
inline void hold_still(btRigidBody& body) {
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  body.forceActivationState(ISLAND_SLEEPING);
}

inline BodyEntry* body_at(const btCollisionObject* o) {
  return o && o->getUserIndex() == kBodyOwner ? static_cast<BodyEntry*>(o->getUserPointer()) : nullptr;
}

inline ColliderEntry* entry_at(const btCollisionObject* o, int child) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kColliderOwner) return static_cast<ColliderEntry*>(o->getUserPointer());
  if (BodyEntry* b = body_at(o)) {
    if (b->direct) return b->children.front();  // a bare shape reports no child
    return child >= 0 && child < static_cast<int>(b->children.size()) ? b->children[child] : nullptr;
  }
  return nullptr;
}

inline bool is_resting(const btCollisionObject* o) {
  const BodyEntry* b = body_at(o);
  return b && b->resting;
}

inline bool is_trigger_proxy(const btBroadphaseProxy* p) {
  auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
  return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Layer mask and trigger choice of a query, on the broadphase proxy and on
// the collider found (a body's proxy carries all its colliders' layers).
struct QueryFilter {
  LayerMask mask;
  bool triggers;
  bool accepts(const btBroadphaseProxy* p) const {
    if (!(static_cast<std::uint32_t>(p->m_collisionFilterGroup) & mask)) return false;
    return triggers || !is_trigger_proxy(p);
  }
  bool accepts(const ColliderEntry& e) const { return (layer_bit(e.layer) & mask) != 0; }
};

// Everything touching one probe object: a query sphere, or a trigger (which
// also follows the layer collision matrix, set as the callback's group and mask).
struct Touching : btCollisionWorld::ContactResultCallback {
  Touching(const btCollisionObject* self, QueryFilter f, bool matrix) : self(self), filter(f), matrix(matrix) {}
  const btCollisionObject* self;
  QueryFilter filter;
  bool matrix;
  std::vector<ColliderEntry*> found;

  bool needsCollision(btBroadphaseProxy* p) const override {
    if (p->m_clientObject == self || !filter.accepts(p)) return false;
    return !matrix ||
           ((m_collisionFilterMask & p->m_collisionFilterGroup) && (m_collisionFilterGroup & p->m_collisionFilterMask));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    bool self_first = w0->getCollisionObject() == self;
    ColliderEntry* e =
        self_first ? entry_at(w1->getCollisionObject(), index1) : entry_at(w0->getCollisionObject(), index0);
    if (e && filter.accepts(*e) && std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
    return 0;
  }
};

}  // namespace engine::physics::detail
