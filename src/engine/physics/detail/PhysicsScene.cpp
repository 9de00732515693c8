// PhysicsScene: the world, registration of colliders, bodies and joints,
// the deferred flush, and the world settings. Bodies, colliders, stepping and
// queries each have a file of their own (PhysicsScene*.cpp).
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsSceneParts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine::physics::detail {

namespace {

bool is_mesh(const Collider& c) { return dynamic_cast<const MeshCollider*>(&c) != nullptr; }

// Bullet's pools are filled in whole when the world is made (4,096 of each
// by default, 4 MiB); past them it allocates one at a time. A battle's
// busiest moments need about a thousand.
btDefaultCollisionConstructionInfo pool_sizes() {
  constexpr int kPooled = 1024;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
  return info;
}

// The broadphase keeps a pair until the enlarged boxes of its tree part,
// and drops parted pairs a few at a time: in a heap of the fallen most pairs
// are of bodies a hand apart. Their bounds (with the contact margin) no
// longer overlapping, they cannot touch, so the shape test is skipped and
// whatever points they had are let go, as the test would have.
void near_when_bounds_overlap(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const btBroadphaseProxy* a = pair.m_pProxy0;
  const btBroadphaseProxy* b = pair.m_pProxy1;
  if (TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax))
    return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  if (!pair.m_algorithm) return;
  btManifoldArray manifolds;
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

}  // namespace

bool PhysicsScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  // Triggers test their overlaps themselves; two bodies that never move by
  // physics have nothing to resolve.
  if (is_trigger_proxy(a) || is_trigger_proxy(b)) return false;
  auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
  auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
  // Bodies that share a group (the parts of one ragdoll) never meet.
  const BodyEntry* ba = body_at(oa);
  const BodyEntry* bb = body_at(ob);
  if (ba && bb && ba->rb->collision_group != 0 && bb->rb->collision_group != 0) {
    if (ba->rb->collision_group == bb->rb->collision_group) return false;
    // A limp part against another ragdoll's living body (kinematic, moved
    // by its animation): it could only be shoved aside by a soldier walking
    // by, and a heap of the fallen among a crowd would pair with each one.
    if (ba->rb->is_kinematic != bb->rb->is_kinematic) return false;
    // A limb of a fallen soldier and a heap of the others.
    if (!ba->rb->meets_other_groups || !bb->rb->meets_other_groups) return false;
  }
  if (!oa->isStaticOrKinematicObject() || !ob->isStaticOrKinematicObject()) return true;
  // A resting body (kinematic in Bullet) still meets static colliders, to
  // notice one moving into it (touched_resting). Bodies that do not move by
  // physics pass through it: a crowd walking over the fallen would keep
  // every one of them awake.
  return (is_resting(oa) && ob->getUserIndex() == kColliderOwner) ||
         (is_resting(ob) && oa->getUserIndex() == kColliderOwner);
}

PhysicsScene::PhysicsScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(pool_sizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Moved static colliders update their own bounds; the rest never change.
  world_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  dispatcher_->setNearCallback(near_when_bounds_overlap);
  std::fill(std::begin(rows_), std::end(rows_), kAllLayers);
}

PhysicsScene::~PhysicsScene() {
  for (auto& j : joints_)
    if (j->constraint) world_->removeConstraint(j->constraint.get());
  for (auto& b : bodies_)
    if (b->in_world) world_->removeRigidBody(b->body.get());
  for (auto& e : colliders_)
    if (e->own) world_->removeCollisionObject(e->own.get());
  joints_.clear();
  bodies_.clear();  // their compounds hold the colliders' shapes
  colliders_.clear();
  graveyard_.clear();
}

void PhysicsScene::queue(ColliderEntry& e) {
  if (e.queued) return;
  e.queued = true;
  queued_colliders_.push_back(&e);
}

void PhysicsScene::queue(BodyEntry& b) {
  if (b.queued) return;
  b.queued = true;
  queued_bodies_.push_back(&b);
}

void PhysicsScene::collider_enabled(Collider& c) {
  if (c.entry_) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &c;
  e->slot = static_cast<int>(colliders_.size());
  c.entry_ = e.get();
  queue(*e);
  colliders_.push_back(std::move(e));
}

void PhysicsScene::collider_disabled(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  Rigidbody* body = e->body ? e->body->rb : nullptr;
  detach(*e);
  erase(*e);
  tracker_.drop(c, body);
}

void PhysicsScene::body_enabled(Rigidbody& rb) {
  queue(body_for(rb));
  for (Collider* c : rb.object().get_all_in_children<Collider>())
    if (c->entry_) queue(*c->entry_);
}

void PhysicsScene::body_disabled(Rigidbody& rb) {
  BodyEntry* b = rb.entry_;
  if (!b) return;
  remove_body_from_world(*b);
  for (ColliderEntry* e : b->children) {
    e->body = nullptr;
    e->child = -1;
    graveyard_.push_back(std::move(e->shape));
    queue(*e);
  }
  for (ColliderEntry* e : b->riders) {
    e->body = nullptr;
    queue(*e);
  }
  b->children.clear();
  b->riders.clear();
  erase(*b);
}

void PhysicsScene::joint_enabled(Joint& j) {
  if (j.entry_) return;
  auto e = std::make_unique<JointEntry>();
  e->joint = &j;
  e->slot = static_cast<int>(joints_.size());
  j.entry_ = e.get();
  unbuilt_joints_.push_back(e.get());
  joints_.push_back(std::move(e));
}

void PhysicsScene::joint_disabled(Joint& j) {
  JointEntry* e = j.entry_;
  if (!e) return;
  unbuild_joint(*e);
  std::erase(unbuilt_joints_, e);
  erase(*e);
}

BodyEntry& PhysicsScene::body_for(Rigidbody& rb) {
  if (rb.entry_) return *rb.entry_;
  auto b = std::make_unique<BodyEntry>();
  b->rb = &rb;
  b->slot = static_cast<int>(bodies_.size());
  rb.entry_ = b.get();
  queue(*b);
  bodies_.push_back(std::move(b));
  return *rb.entry_;
}

template <class Entry>
static void erase_slot(std::vector<std::unique_ptr<Entry>>& list, Entry& e) {
  int slot = e.slot;
  if (slot != static_cast<int>(list.size()) - 1) {
    list[slot] = std::move(list.back());
    list[slot]->slot = slot;
  }
  list.pop_back();
}

void PhysicsScene::erase(ColliderEntry& e) {
  if (e.queued) std::erase(queued_colliders_, &e);
  e.collider->entry_ = nullptr;
  erase_slot(colliders_, e);
}

void PhysicsScene::erase(BodyEntry& b) {
  if (b.queued) std::erase(queued_bodies_, &b);
  std::erase(to_wake_, &b);
  b.rb->entry_ = nullptr;
  erase_slot(bodies_, b);
}

void PhysicsScene::erase(JointEntry& j) {
  j.joint->entry_ = nullptr;
  erase_slot(joints_, j);
}

void PhysicsScene::flush() {
  if (queued_colliders_.empty() && queued_bodies_.empty() && unbuilt_joints_.empty()) return;
  auto colliders = std::move(queued_colliders_);
  queued_colliders_.clear();
  for (ColliderEntry* e : colliders) e->queued = false;
  for (ColliderEntry* e : colliders) resolve(*e);
  while (!queued_bodies_.empty()) {
    auto bodies = std::move(queued_bodies_);
    queued_bodies_.clear();
    for (BodyEntry* b : bodies) b->queued = false;
    for (BodyEntry* b : bodies) rebuild(*b);
  }
  graveyard_.clear();
  if (!unbuilt_joints_.empty()) build_joints();
}

// Which body a collider moves with, and its Bullet object or compound child.
void PhysicsScene::resolve(ColliderEntry& e) {
  detach(e);
  Collider& c = *e.collider;
  Object& o = c.object();
  e.lineage = lineage(o);
  e.serial = o.transform_serial();
  e.layer = o.layer();
  Rigidbody* rb = is_mesh(c) ? nullptr : Rigidbody::find_for(o);
  BodyEntry* b = rb ? &body_for(*rb) : nullptr;
  e.body = b;
  if (b && !c.is_trigger) {
    e.child = static_cast<int>(b->children.size());
    b->children.push_back(&e);
    queue(*b);
    return;
  }
  build_own(e);
  if (b) b->riders.push_back(&e);
}

void PhysicsScene::detach(ColliderEntry& e) {
  if (e.own) remove_own(e);
  if (BodyEntry* b = e.body) {
    if (e.child >= 0) {
      b->children.erase(b->children.begin() + e.child);
      for (std::size_t i = e.child; i < b->children.size(); ++i) b->children[i]->child = static_cast<int>(i);
      graveyard_.push_back(std::move(e.shape));  // the compound holds it until the rebuild
      queue(*b);
    } else {
      std::erase(b->riders, &e);
    }
  }
  e.body = nullptr;
  e.child = -1;
}

void PhysicsScene::sync() {
  flush();
  for (auto& e : colliders_) sync_collider(*e);
  for (auto& b : bodies_) sync_body(*b);
  flush();
}

void PhysicsScene::prepare_queries() {
  std::int64_t frame = time().frame_count();
  if (frame == synced_frame_) return flush();
  synced_frame_ = frame;
  sync();
}

void PhysicsScene::refilter(btCollisionObject& o, std::uint32_t group, std::uint32_t mask) {
  btBroadphaseProxy* p = o.getBroadphaseHandle();
  if (!p) return;
  p->m_collisionFilterGroup = static_cast<int>(group);
  p->m_collisionFilterMask = static_cast<int>(mask);
  world_->refreshBroadphaseProxy(&o);  // pairs found again under the new filter
}

void PhysicsScene::set_layers_collide(int a, int b, bool collide) {
  a &= 31;
  b &= 31;
  if (collide) {
    rows_[a] |= layer_bit(b);
    rows_[b] |= layer_bit(a);
  } else {
    rows_[a] &= ~layer_bit(b);
    rows_[b] &= ~layer_bit(a);
  }
  flush();
  for (auto& e : colliders_)
    if (e->own) refilter(*e->own, layer_bit(e->layer), rows_[e->layer]);
  for (auto& up : bodies_) {
    BodyEntry& body = *up;
    if (!body.in_world) continue;
    std::uint32_t layers = static_cast<std::uint32_t>(body.body->getBroadphaseHandle()->m_collisionFilterGroup);
    refilter(*body.body, layers, body.rb->detect_collisions ? mask_of(layers) : 0);
  }
}

bool PhysicsScene::layers_collide(int a, int b) const { return (rows_[a & 31] & layer_bit(b)) != 0; }

Vec3 PhysicsScene::gravity() const { return from_bt(world_->getGravity()); }

void PhysicsScene::set_gravity(const Vec3& g) {
  world_->setGravity(bt(g));
  for (auto& b : bodies_)
    if (b->body && b->applied.use_gravity) {
      b->body->setGravity(bt(g));
      b->body->activate(true);
    }
}

}  // namespace engine::physics::detail
