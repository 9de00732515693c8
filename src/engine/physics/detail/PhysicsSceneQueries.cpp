// PhysicsScene's queries: rays and overlap spheres.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsSceneParts.h"

namespace engine::physics::detail {

namespace {

// Keeps the nearest accepted hit. Each accepted hit shortens m_closestHitFraction, so Bullet only
// reports what lies nearer from then on, and the last one stored is the closest.
struct ClosestHit : btCollisionWorld::RayResultCallback {
  explicit ClosestHit(QueryFilter f) : filter(f) {}
  QueryFilter filter;
  ColliderEntry* entry = nullptr;
  btVector3 normal{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* p) const override { return filter.accepts(p); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    // For a body built of several colliders this index picks the child; -1 means none was
    // reported, which entry_at accepts only for a static collider or a body with one bare shape.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = entry_at(r.m_collisionObject, child);
    // Returning the old fraction leaves the ray at its present length, so a collider behind a
    // rejected one can still be hit.
    if (!e || !filter.accepts(*e)) return m_closestHitFraction;
    entry = e;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    // A local normal needs only the object's rotation, not its position.
    normal =
        normal_in_world ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

// Gathers hits without shortening the ray, so they arrive in no useful order and a collider can
// appear more than once; raycast_all sorts and thins them.
struct AllHits : btCollisionWorld::RayResultCallback {
  explicit AllHits(QueryFilter f) : filter(f) {}
  struct Hit {
    ColliderEntry* entry;
    float fraction;
    btVector3 normal;
  };
  QueryFilter filter;
  std::vector<Hit> hits;

  bool needsCollision(btBroadphaseProxy* p) const override { return filter.accepts(p); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = entry_at(r.m_collisionObject, child);
    if (!e || !filter.accepts(*e)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    btVector3 n =
        normal_in_world ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({e, r.m_hitFraction, n});
    return m_closestHitFraction;  // keep looking
  }
};

}  // namespace

// Null when the object carries no entry or the child index is out of range.
Collider* collider_at(const btCollisionObject* o, int child) {
  ColliderEntry* e = entry_at(o, child);
  return e ? e->collider : nullptr;
}

std::optional<RayHit> PhysicsScene::raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                                            LayerMask mask, Triggers triggers) {
  Vec3 dir = normalized(direction);
  // An infinite max_distance becomes kMaxRayDistance here, which keeps the end point usable.
  float length = std::min(max_distance, kMaxRayDistance);
  if (length <= 0 || dir == Vec3(0.f)) return std::nullopt;
  prepare_queries();
  Vec3 to = origin + dir * length;
  ClosestHit cb(QueryFilter{mask, triggers == Triggers::hit});
  world_->rayTest(bt(origin), bt(to), cb);
  if (!cb.entry) return std::nullopt;
  RayHit hit;
  // Bullet's fraction runs from 0 at the origin to 1 at the ray's end, so a length of 50 and a
  // fraction of 0.2 give a distance of 10.
  hit.distance = length * cb.m_closestHitFraction;
  hit.point = origin + dir * hit.distance;
  hit.normal = normalized(from_bt(cb.normal));
  hit.collider = cb.entry->collider;
  // A collider with no body behind it reports a null rigidbody.
  hit.rigidbody = cb.entry->body ? cb.entry->body->rb : nullptr;
  return hit;
}

std::vector<RayHit> PhysicsScene::raycast_all(const Vec3& origin, const Vec3& direction, float max_distance,
                                              LayerMask mask, Triggers triggers) {
  std::vector<RayHit> out;
  Vec3 dir = normalized(direction);
  float length = std::min(max_distance, kMaxRayDistance);
  if (length <= 0 || dir == Vec3(0.f)) return out;
  prepare_queries();
  AllHits cb(QueryFilter{mask, triggers == Triggers::hit});
  world_->rayTest(bt(origin), bt(origin + dir * length), cb);
  // Nearest first, so the loop below keeps a collider's first hit and the result comes out in
  // order: A at 0.5, B at 0.2 and A at 0.3 yield B at 0.2, then A at 0.3.
  std::sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  for (auto& h : cb.hits) {
    // A mesh reports every triangle it crosses; the nearest stands for it.
    if (std::any_of(out.begin(), out.end(), [&](const RayHit& r) { return r.collider == h.entry->collider; })) continue;
    RayHit hit;
    hit.distance = length * h.fraction;
    hit.point = origin + dir * hit.distance;
    hit.normal = normalized(from_bt(h.normal));
    hit.collider = h.entry->collider;
    hit.rigidbody = h.entry->body ? h.entry->body->rb : nullptr;
    out.push_back(hit);
  }
  return out;
}

std::vector<Collider*> PhysicsScene::overlap_sphere(const Vec3& center, float radius, LayerMask mask,
                                                    Triggers triggers) {
  std::vector<Collider*> out;
  if (radius <= 0) return out;
  prepare_queries();
  btSphereShape sphere(radius);
  // The probe lives on the stack and is never added to the world; contactTest only needs its shape
  // and pose.
  btCollisionObject probe_object;
  probe_object.setCollisionShape(&sphere);
  probe_object.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
  // With matrix false the layer collision matrix plays no part: only the mask and the trigger
  // choice decide. Touching drops repeats, so a collider is listed once however many contact
  // points it has.
  Touching probe(&probe_object, QueryFilter{mask, triggers == Triggers::hit}, false);
  world_->contactTest(&probe_object, probe);
  for (ColliderEntry* e : probe.found) out.push_back(e->collider);
  return out;
}

}  // namespace engine::physics::detail
