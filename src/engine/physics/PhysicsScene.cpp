/*
 * Keeps a Bullet world in step with the scene's colliders, bodies and joints, runs its steps and
 * answers ray and sphere queries. Enabling a component only queues its entry; flush() then builds
 * colliders, bodies and joints in that order, since each stage needs the one before. step() syncs
 * object poses into Bullet, simulates, writes the poses of moving bodies back and reports contacts
 * and trigger overlaps to the tracker. Transform serials and last written matrices tell moves made
 * by code from moves made by physics. Bullet objects point back to their entries through user
 * pointers.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine::physics::detail {

namespace {

// Bullet keeps points a little apart from each other; closer than this is touching.
constexpr float kContactSlop = 0.01f;

btTransform bt_pose(const Vec3& p, const Quat& r) { return btTransform(bt(r), bt(p)); }
Mat4 mat(const Vec3& p, const Quat& r) { return glm::translate(Mat4(1.f), p) * glm::mat4_cast(r); }
Mat4 mat(const btTransform& t) { return mat(from_bt(t.getOrigin()), from_bt(t.getRotation())); }

struct Pose {
  Vec3 position{0.f};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1.f};
};

// Splits a matrix into translation, axis lengths and rotation. A column (0, 2, 0) gives scale 2
// and the unit axis (0, 1, 0); an axis of almost no length is left undivided to avoid dividing by
// zero.
Pose decompose(const Mat4& m) {
  Vec3 c[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
  Pose p;
  p.position = Vec3(m[3]);
  for (int i = 0; i < 3; ++i) {
    p.scale[i] = glm::length(c[i]);
    if (p.scale[i] > 1e-9f) c[i] /= p.scale[i];
  }
  p.rotation = glm::normalize(glm::quat_cast(Mat3(c[0], c[1], c[2])));
  return p;
}

// Changes whenever the object gets another parent somewhere up its chain.
std::uint64_t lineage(const Object& o) {
  // Mixes in the ancestors' addresses from the parent up; the object's own address is not part of
  // it, and an object without a parent keeps the start value.
  std::uint64_t h = 1469598103934665603ull;
  for (const Object* p = o.parent(); p; p = p->parent())
    h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
  return h;
}

int depth(const Object& o) {
  int d = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

bool is_mesh(const Collider& c) { return dynamic_cast<const MeshCollider*>(&c) != nullptr; }

// A collider's pose in its body's unscaled frame.
Pose child_pose(const Object& body, const Collider& c) {
  // The body's scale stays out of the frame, so it ends up in the child's scale instead. With an
  // unrotated body at (1, 0, 0) and a collider object at (1, 2, 0), scale 2 and center (0, 0.5,
  // 0), the child sits at (0, 3, 0) with scale 2.
  const Object& o = c.object();
  if (&o == &body) return {body.lossy_scale() * c.center, Quat(1, 0, 0, 0), body.lossy_scale()};
  Mat4 frame = mat(body.position(), body.rotation());
  return decompose(glm::inverse(frame) * o.world_matrix() * glm::translate(Mat4(1.f), c.center));
}

// Bullet puts a body's origin at its centre of mass, so the object's position is shifted by the
// rotated com; write_back() takes the same shift off again.
btTransform body_pose(const Object& o, const Vec3& com) {
  Quat r = o.rotation();
  return bt_pose(o.position() + r * com, r);
}

// Asleep with no motion: Bullet leaves it out of every step (no bounds
// update, no kinematic state) until it is woken.
void hold_still(btRigidBody& body) {
  // Velocities go to zero and the interpolation pose is set to the current one, so no leftover
  // difference between the two turns into motion on waking. The state is forced because Bullet's
  // plain setter ignores a change away from DISABLE_DEACTIVATION, which kinematic bodies carry.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  body.forceActivationState(ISLAND_SLEEPING);
}

// A collider with its own Bullet object has no centre of mass shift: the object sits at the
// collider's center in the world.
btTransform own_pose(const Collider& c) { return bt_pose(c.object().transform_point(c.center), c.object().rotation()); }

// The user index tells what the user pointer points to, so it must be checked before the cast.
// Null for a static collider, a trigger or a query's probe.
BodyEntry* body_at(const btCollisionObject* o) {
  return o && o->getUserIndex() == kBodyOwner ? static_cast<BodyEntry*>(o->getUserPointer()) : nullptr;
}

// Maps a Bullet hit to its collider. For a body, child is the compound's child index, which is why
// b->children must keep the compound's order; for a collider's own object child is ignored, since
// on a mesh it is a triangle number.
ColliderEntry* entry_at(const btCollisionObject* o, int child) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kColliderOwner) return static_cast<ColliderEntry*>(o->getUserPointer());
  if (BodyEntry* b = body_at(o))
    return child >= 0 && child < static_cast<int>(b->children.size()) ? b->children[child] : nullptr;
  return nullptr;
}

bool is_resting(const btCollisionObject* o) {
  const BodyEntry* b = body_at(o);
  return b && b->resting;
}

bool is_trigger_proxy(const btBroadphaseProxy* p) {
  auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
  return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Layer mask and trigger choice of a query, on the broadphase proxy and on
// the collider found (a body's proxy carries all its colliders' layers).
struct QueryFilter {
  // Queries test the mask twice: a body with colliders on layers 8 and 9 passes the broadphase
  // test for a mask of layer 9 alone, and the entry test then drops a hit on its layer 8 collider.
  LayerMask mask;
  bool triggers;
  bool accepts(const btBroadphaseProxy* p) const {
    if (!(static_cast<std::uint32_t>(p->m_collisionFilterGroup) & mask)) return false;
    return triggers || !is_trigger_proxy(p);
  }
  bool accepts(const ColliderEntry& e) const { return (layer_bit(e.layer) & mask) != 0; }
};

struct ClosestHit : btCollisionWorld::RayResultCallback {
  explicit ClosestHit(QueryFilter f) : filter(f) {}
  QueryFilter filter;
  ColliderEntry* entry = nullptr;
  btVector3 normal{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* p) const override { return filter.accepts(p); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    // No shape info means no child; the -1 still finds a collider that has its own object.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = entry_at(r.m_collisionObject, child);
    // A refused hit returns the fraction found so far, so the ray is not cut short and a collider
    // behind the refused one can still be found.
    if (!e || !filter.accepts(*e)) return m_closestHitFraction;
    entry = e;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal =
        normal_in_world ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct AllHits : btCollisionWorld::RayResultCallback {
  explicit AllHits(QueryFilter f) : filter(f) {}
  struct Hit {
    ColliderEntry* entry;
    float fraction;
    btVector3 normal;
  };
  QueryFilter filter;
  std::vector<Hit> hits;

  // m_closestHitFraction is not lowered in this callback, so an earlier hit never hides a later
  // one. A mesh can add several hits for one collider; raycast_all() thins them out.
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

// Everything touching one probe object: a query sphere, or a trigger (which
// also follows the layer collision matrix, set as the callback's group and mask).
struct Touching : btCollisionWorld::ContactResultCallback {
  // With matrix set, the caller must also fill in the callback's group and mask, as
  // collect_triggers() does; without it only the filter counts.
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
    // Bullet also reports points that are near but still apart; a positive distance is a gap and
    // not a touch.
    if (cp.getDistance() > 0) return 0;
    // Bullet may hand over the two objects in either order, so the probe's side is looked up
    // before taking the other one. One collider can give several points but is kept once.
    bool self_first = w0->getCollisionObject() == self;
    ColliderEntry* e =
        self_first ? entry_at(w1->getCollisionObject(), index1) : entry_at(w0->getCollisionObject(), index0);
    if (e && filter.accepts(*e) && std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
    return 0;
  }
};

}  // namespace

Collider* collider_at(const btCollisionObject* o, int child) {
  ColliderEntry* e = entry_at(o, child);
  return e ? e->collider : nullptr;
}

// Decides which pairs reach Bullet's contact solver. Both sides must accept each other's layers,
// so a body with mask 0 (detect_collisions off) pairs with nothing.
bool PhysicsScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  // Triggers test their overlaps themselves; two bodies that never move by
  // physics have nothing to resolve.
  if (is_trigger_proxy(a) || is_trigger_proxy(b)) return false;
  auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
  auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
  if (!oa->isStaticOrKinematicObject() || !ob->isStaticOrKinematicObject()) return true;
  // A resting body (kinematic in Bullet) still meets static colliders, to
  // notice one moving into it (touched_resting). Bodies that do not move by
  // physics pass through it: a crowd walking over the fallen would keep
  // every one of them awake.
  return (is_resting(oa) && ob->getUserIndex() == kColliderOwner) ||
         (is_resting(ob) && oa->getUserIndex() == kColliderOwner);
}

// Bullet's parts are made before the world that keeps raw pointers to them. The layer rows start
// with all bits set, so all layers collide at first.
PhysicsScene::PhysicsScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Moved static colliders update their own bounds; the rest never change.
  world_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  std::fill(std::begin(rows_), std::end(rows_), kAllLayers);
}

// The world holds raw pointers, so constraints, bodies and collision objects leave it, in that
// order, before their entries are freed.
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

// Registration.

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

// Only registers the collider; its shape and its body are worked out at the next flush(), when the
// whole hierarchy may have come up. Enabling twice does nothing.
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
  // Read before detach(), which clears e->body; the tracker is told which body the collider moved
  // with.
  Rigidbody* body = e->body ? e->body->rb : nullptr;
  detach(*e);
  erase(*e);
  tracker_.drop(c, body);
}

// Registered colliders below are resolved again, as they may so far have belonged to a body
// further up or stood alone. Those not enabled yet queue themselves when they are.
void PhysicsScene::body_enabled(Rigidbody& rb) {
  queue(body_for(rb));
  for (Collider* c : rb.object().get_all_in_children<Collider>())
    if (c->entry_) queue(*c->entry_);
}

// Hands the body's colliders back to the queue, where resolve() finds them another body or gives
// them objects of their own. Its joints go back to the waiting list through
// remove_body_from_world().
void PhysicsScene::body_disabled(Rigidbody& rb) {
  BodyEntry* b = rb.entry_;
  if (!b) return;
  remove_body_from_world(*b);
  for (ColliderEntry* e : b->children) {
    e->body = nullptr;
    e->child = -1;
    // The compound still points at this shape until the body's entry is erased below, so the shape
    // is parked and freed at the next flush().
    graveyard_.push_back(std::move(e->shape));
    queue(*e);
  }
  // Riders keep their own Bullet objects for now; resolve() removes and rebuilds them.
  for (ColliderEntry* e : b->riders) {
    e->body = nullptr;
    queue(*e);
  }
  b->children.clear();
  b->riders.clear();
  erase(*b);
}

// The joint waits on the unbuilt list until flush() finds both its bodies in the world, so joints
// and bodies may be enabled in any order.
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
  // unbuild_joint() puts the entry on the waiting list, so it must be taken off after that call
  // and before the entry is freed.
  std::erase(unbuilt_joints_, e);
  erase(*e);
}

// Finds or makes the entry of a body. resolve() can thus attach a collider to a body whose own
// enabling has not reached the scene yet; a new entry is queued for its first rebuild.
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

// Removes an entry in constant time by moving the last one into its place, keeping list[i]->slot
// == i. Of four entries, removing slot 1 moves entry 3 there and sets its slot to 1. The order of
// the list is therefore not stable.
template <class Entry>
static void erase_slot(std::vector<std::unique_ptr<Entry>>& list, Entry& e) {
  // Copied first, because the move below destroys e.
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
  // Raw pointers to the entry are taken out of the lists before erase_slot() frees it.
  std::erase(to_wake_, &b);
  b.rb->entry_ = nullptr;
  erase_slot(bodies_, b);
}

void PhysicsScene::erase(JointEntry& j) {
  j.joint->entry_ = nullptr;
  erase_slot(joints_, j);
}

// Brings Bullet up to date with everything queued. A joint that cannot be built yet stays on its
// list, so it is tried again at each flush.
void PhysicsScene::flush() {
  if (queued_colliders_.empty() && queued_bodies_.empty() && unbuilt_joints_.empty()) return;
  // The list is moved out and the flags cleared before any work, so that entries queued during the
  // work land in a fresh list.
  auto colliders = std::move(queued_colliders_);
  queued_colliders_.clear();
  for (ColliderEntry* e : colliders) e->queued = false;
  for (ColliderEntry* e : colliders) resolve(*e);
  // Runs after the colliders, since resolve() and detach() queue the bodies they change. Several
  // colliders joining one body cost it a single rebuild.
  while (!queued_bodies_.empty()) {
    auto bodies = std::move(queued_bodies_);
    queued_bodies_.clear();
    for (BodyEntry* b : bodies) b->queued = false;
    for (BodyEntry* b : bodies) rebuild(*b);
  }
  // Only now have the rebuilt bodies let go of their old compounds, which pointed at these shapes.
  graveyard_.clear();
  if (!unbuilt_joints_.empty()) build_joints();
}

// Which body a collider moves with, and its Bullet object or compound child.
void PhysicsScene::resolve(ColliderEntry& e) {
  // Starts from a clean state: any old object, child place or rider place goes first, so an entry
  // can be resolved as often as needed.
  detach(e);
  Collider& c = *e.collider;
  Object& o = c.object();
  e.lineage = lineage(o);
  e.serial = o.transform_serial();
  e.layer = o.layer();
  // A mesh collider does not join a body; it keeps a static object of its own even below a
  // Rigidbody.
  Rigidbody* rb = is_mesh(c) ? nullptr : Rigidbody::find_for(o);
  BodyEntry* b = rb ? &body_for(*rb) : nullptr;
  e.body = b;
  // Solid colliders become children of the body's compound, and the shape is made in rebuild().
  // Triggers get their own object and ride along with the body, because the compound answers
  // contacts as a whole.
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
      // The children behind the gap move up one, as in the list: without B, the C of A, B, C goes
      // from index 2 to 1. The body is queued so that its compound gets the same order.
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

void PhysicsScene::build_own(ColliderEntry& e) {
  Collider& c = *e.collider;
  Object& o = c.object();
  e.key = shape_key(c, o.lossy_scale());
  e.shape = build_shape(e.key);
  // Without a shape the entry stays registered but has no object in the world, hence the tests of
  // e->own elsewhere.
  if (!e.shape.shape) {
    log::warning("mesh collider on " + o.name() + ": no mesh \"" + e.key.mesh + "\" with triangles");
    return;
  }
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(e.shape.shape.get());
  obj->setUserIndex(kColliderOwner);
  obj->setUserPointer(&e);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj->setCollisionFlags(flags);
  obj->setWorldTransform(own_pose(c));
  // Asleep, the object costs no bounds update in a step; sync_rider() updates the bounds itself
  // when the object moves.
  obj->setActivationState(ISLAND_SLEEPING);
  e.pose = o.world_matrix();
  e.serial = o.transform_serial();
  world_->addCollisionObject(obj.get(), static_cast<int>(layer_bit(e.layer)), static_cast<int>(rows_[e.layer]));
  e.own = std::move(obj);
}

void PhysicsScene::remove_own(ColliderEntry& e) {
  // step() later touches every object on that list, so a freed one must not stay there.
  std::erase(moved_statics_, e.own.get());
  world_->removeCollisionObject(e.own.get());
  e.own.reset();
  e.shape = BuiltShape();
}

// A body's compound is made again from its colliders: shapes, centre of
// mass (weighted by volume), mass and settings.
void PhysicsScene::rebuild(BodyEntry& b) {
  // The body leaves the world first, as the mass, shape and filter it was added with are about to
  // change. This also takes its joints apart; flush() builds them again from the new pose.
  Object& bo = b.rb->object();
  remove_body_from_world(b);
  std::vector<BuiltShape> shapes;
  std::vector<Pose> poses;
  Vec3 weighted(0.f);
  float volume = 0;
  for (ColliderEntry* e : b.children) {
    Pose p = child_pose(bo, *e->collider);
    e->key = shape_key(*e->collider, p.scale);
    e->pose = mat(p.position, p.rotation);
    e->child_serial = e->collider->object().transform_serial();
    // Weights the centre by volume: a volume of 1 at x = 0 and one of 3 at x = 4 give (0 + 12) / 4
    // = 3. Without any volume the centre is the object's origin.
    float v = shape_volume(e->key);
    weighted += p.position * v;
    volume += v;
    shapes.push_back(build_shape(e->key));
    poses.push_back(p);
  }
  b.com = volume > 0 ? weighted / volume : Vec3(0.f);
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  // Children are placed relative to the centre of mass, which becomes the compound's origin.
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    btCollisionShape* s = shapes[i].shape ? shapes[i].shape.get() : &b.empty;  // keeps child indices aligned
    compound->addChildShape(bt_pose(poses[i].position - b.com, poses[i].rotation), s);
  }
  btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(&b.empty) : compound.get();
  btTransform pose = body_pose(bo, b.com);
  // Set before the body is made, since Bullet reads the start pose from the motion state.
  b.motion.target = pose;
  if (!b.body) {
    // Mass 0 is only a start value; apply_settings() below gives the real mass and inertia once
    // the shape is in place.
    btRigidBody::btRigidBodyConstructionInfo info(0, &b.motion, shape);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyOwner);
    b.body->setUserPointer(&b);
  } else {
    b.body->setCollisionShape(shape);
  }
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  // The old compound is freed here, before the loop below replaces the old shapes it pointed at.
  b.compound = std::move(compound);
  for (std::size_t i = 0; i < shapes.size(); ++i) b.children[i]->shape = std::move(shapes[i]);
  // Forces apply_settings() to write everything: inertia and sweep sizes depend on the new shape
  // even when no setting changed.
  b.settings_known = false;
  apply_settings(b);
  // Recorded as already seen, so the next sync_body() does not take this pose for a move.
  b.written = bo.world_matrix();
  b.serial = bo.transform_serial();
  add_body_to_world(b);
}

void PhysicsScene::remove_body_from_world(BodyEntry& b) {
  // A copy, because unbuild_joint() erases from b.joints during the loop.
  auto joints = b.joints;
  for (JointEntry* j : joints) unbuild_joint(*j);
  if (b.in_world) {
    link_group(b, false);
    world_->removeRigidBody(b.body.get());
  }
  b.in_world = false;
}

// Bullet keeps per-body lists of bodies it must not collide with; a body
// leaving the world is taken off its group mates' lists, so that no list
// holds a pointer to a body that is gone.
void PhysicsScene::link_group(BodyEntry& b, bool ignore) {
  // Bodies that share a group number other than 0 do not collide with each other. Both bodies get
  // the entry, and only mates now in the world are linked.
  const int group = b.rb->collision_group;
  if (group == 0) return;
  for (auto& other : bodies_) {
    if (other.get() == &b || !other->in_world || !other->rb || other->rb->collision_group != group) continue;
    // Bullet does not check for duplicates: take any old entry off first.
    b.body->setIgnoreCollisionCheck(other->body.get(), false);
    other->body->setIgnoreCollisionCheck(b.body.get(), false);
    if (!ignore) continue;
    b.body->setIgnoreCollisionCheck(other->body.get(), true);
    other->body->setIgnoreCollisionCheck(b.body.get(), true);
  }
}

// The body's group holds the layers of all its children. With detect_collisions off the mask is 0,
// so it meets nothing and sets off no trigger, yet rays and spheres still find it, as they test
// the group alone.
void PhysicsScene::add_body_to_world(BodyEntry& b) {
  std::uint32_t layers = 0;
  for (ColliderEntry* e : b.children) layers |= layer_bit(e->layer);
  std::uint32_t mask = b.rb->detect_collisions ? mask_of(layers) : 0;
  world_->addRigidBody(b.body.get(), static_cast<int>(layers), static_cast<int>(mask));
  b.in_world = true;
  link_group(b, true);
}

// The union of the rows: a body with children on layers 8 and 9 accepts each layer that either of
// the two accepts.
std::uint32_t PhysicsScene::mask_of(std::uint32_t layers) const {
  std::uint32_t m = 0;
  for (int l = 0; l < 32; ++l)
    if (layers & layer_bit(l)) m |= rows_[l];
  return m;
}

// Copies the Rigidbody's fields into Bullet when they differ from those last applied, so it is
// cheap to call at each sync. Drag 1 becomes damping 1 - e^-1 = 0.632, which Bullet spreads over
// time: a step of 0.02 s leaves about 98% of the speed.
void PhysicsScene::apply_settings(BodyEntry& b) {
  btRigidBody* body = b.body.get();
  if (!body) return;
  const Rigidbody& rb = *b.rb;
  BodySettings s{.mass = rb.mass,
                 .drag = rb.drag,
                 .angular_drag = rb.angular_drag,
                 .use_gravity = rb.use_gravity,
                 .is_kinematic = rb.is_kinematic || b.resting,
                 .detect_collisions = rb.detect_collisions,
                 .freeze_rotation = rb.freeze_rotation,
                 .resting = b.resting && !rb.is_kinematic,
                 .constraints = rb.constraints};
  if (b.settings_known && s == b.applied) return;
  // Bullet sorts bodies into kinematic and dynamic when they are added.
  bool readd = b.in_world && b.settings_known &&
               (s.is_kinematic != b.applied.is_kinematic || s.detect_collisions != b.applied.detect_collisions);
  // Joints stay attached, since the btRigidBody itself lives on; only its place in the world is
  // renewed, at the end, after the new flags are set.
  if (readd) {
    world_->removeRigidBody(body);
    b.in_world = false;
  }
  // Other flags are kept; only the kinematic one is decided here.
  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (s.is_kinematic) {
    // A resting body is kinematic in Bullet too: nothing pushes it, and asleep
    // it wakes nothing it touches.
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Mass 0 means infinite mass to the solver, so contacts and joints cannot move the body.
    body->setMassProps(0, btVector3(0, 0, 0));
    body->forceActivationState(DISABLE_DEACTIVATION);
    b.step_serial = ~0ull;  // counts as moved until a step finds it still
  } else {
    body->setCollisionFlags(flags);
    // A floor above zero, since Bullet would treat mass 0 as a body that cannot move.
    float mass = std::max(s.mass, 1e-3f);
    btVector3 inertia(0, 0, 0);
    if (!b.children.empty()) body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    body->forceActivationState(ACTIVE_TAG);
    body->setDeactivationTime(0);
    // Fast small parts (limbs, debris) sweep instead of tunnelling.
    btVector3 lo, hi;
    body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    // Sweeping starts when a step moves the body farther than half its thinnest side. A box of 0.2
    // by 0.4 by 1 gives about 0.1, with a swept sphere of radius 0.05; a body without children
    // gets 0, which turns sweeping off.
    btVector3 size = hi - lo;
    float smallest = b.children.empty() ? 0.f : std::min({size.x(), size.y(), size.z()}) * 0.5f;
    body->setCcdMotionThreshold(smallest);
    body->setCcdSweptSphereRadius(smallest * 0.5f);
  }
  body->updateInertiaTensor();
  if (s.use_gravity) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(world_->getGravity());
  } else {
    // Without this flag, adding the body to the world would give it the world's gravity again.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  // Our drag is a rate per second; Bullet's damping is the share lost per second.
  body->setDamping(1 - std::exp(-std::max(0.f, s.drag)), 1 - std::exp(-std::max(0.f, s.angular_drag)));
  // A factor of 0 blocks motion along or about that world axis and 1 leaves it free;
  // freeze_rotation blocks all three rotations whatever the constraints say.
  auto axis = [&](int bit) { return (s.constraints & bit) ? 0.f : 1.f; };
  body->setLinearFactor(btVector3(axis(kFreezePositionX), axis(kFreezePositionY), axis(kFreezePositionZ)));
  float free = s.freeze_rotation ? 0.f : 1.f;
  body->setAngularFactor(
      btVector3(free * axis(kFreezeRotationX), free * axis(kFreezeRotationY), free * axis(kFreezeRotationZ)));
  b.applied = s;
  b.settings_known = true;
  if (readd) add_body_to_world(b);
  // Last, because the kinematic branch above has just set a state that never sleeps.
  if (s.resting) hold_still(*body);
}

// Switches a limp or loose body between being simulated and lying still as a kinematic body.
// Calling it with the present state does nothing, so the same body may come up twice in to_wake_.
void PhysicsScene::set_resting(BodyEntry& b, bool resting) {
  if (b.resting == resting) return;
  b.resting = resting;
  apply_settings(b);
  if (resting) b.was_active = false;  // its pose went back to its object at the last step
  // A body that the Rigidbody itself marks as kinematic is not activated, as physics does not move
  // it.
  if (!resting && b.body && !b.applied.is_kinematic) b.body->activate(true);
}

// Joints.

void PhysicsScene::build_joints() {
  auto pending = std::move(unbuilt_joints_);
  unbuilt_joints_.clear();
  // Joints still lacking a body go back to the list for the next flush().
  for (JointEntry* j : pending)
    if (!build_joint(*j)) unbuilt_joints_.push_back(j);
}

// False means try again later; true means finished, which includes joints that end up without a
// constraint.
bool PhysicsScene::build_joint(JointEntry& j) {
  Joint& joint = *j.joint;
  Object& jo = joint.object();
  Rigidbody* own_rb = Rigidbody::find_for(jo);
  if (!own_rb || !own_rb->entry_ || !own_rb->entry_->in_world) return false;
  BodyEntry* own = own_rb->entry_;
  BodyEntry* other = nullptr;
  if (Rigidbody* o = joint.connected_body.get()) {
    if (!o->entry_ || !o->entry_->in_world) return false;
    other = o->entry_;
  }
  if (own == other) return true;  // a body joined to itself: nothing to hold
  // The joint axis in the world becomes the frame's x; an axis of no length falls back to right.
  Vec3 x = normalized(jo.transform_direction(joint.axis));
  if (glm::length(x) < 0.5f) x = vec::right;
  Vec3 y = jo.transform_direction(joint.secondary_axis());
  // Removes the part of y along x to make the two perpendicular. If nothing is left, the axes were
  // parallel, and a cross product supplies y, using right where x is nearly vertical, as up would
  // give almost zero again.
  y -= x * glm::dot(x, y);
  if (glm::length(y) < 1e-4f) y = glm::cross(x, std::abs(x.y) < 0.9f ? vec::up : vec::right);
  y = glm::normalize(y);
  Mat4 frame(Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(jo.transform_point(joint.anchor), 1));
  // The same world frame seen from each body's centre of mass, so the present pose counts as zero.
  // A frame at y = 2 with bodies centred at y = 1.5 and 2.5, unrotated, lies at 0.5 in one and
  // -0.5 in the other.
  Mat4 own_frame = glm::inverse(mat(own->body->getWorldTransform())) * frame;
  Mat4 other_frame = other ? glm::inverse(mat(other->body->getWorldTransform())) * frame : frame;
  j.constraint.reset(joint.make_constraint(*own->body, own_frame, other ? other->body.get() : nullptr, other_frame));
  if (!j.constraint) return true;
  world_->addConstraint(j.constraint.get(), !joint.enable_collision);
  j.own = own;
  j.other = other;
  // Both bodies list the joint, so that whichever leaves the world first takes the constraint
  // away.
  own->joints.push_back(&j);
  if (other) other->joints.push_back(&j);
  return true;
}

// Frees the constraint and puts the joint back on the waiting list once; a caller that is dropping
// the joint must take it off again.
void PhysicsScene::unbuild_joint(JointEntry& j) {
  if (j.constraint) {
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  if (j.own) std::erase(j.own->joints, &j);
  if (j.other) std::erase(j.other->joints, &j);
  j.own = j.other = nullptr;
  if (std::find(unbuilt_joints_.begin(), unbuilt_joints_.end(), &j) == unbuilt_joints_.end())
    unbuilt_joints_.push_back(&j);
}

// Keeping up with the objects.

void PhysicsScene::sync() {
  flush();
  for (auto& e : colliders_) sync_collider(*e);
  for (auto& b : bodies_) sync_body(*b);
  flush();
}

void PhysicsScene::prepare_queries() {
  std::int64_t frame = time().frame_count();
  // One full comparison a frame is enough for the queries; later ones in the same frame only build
  // what has been queued since.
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

// Only what moved (its transform serial changed) is compared in full; the
// rest costs a look at its serial, layer and shape fields.
void PhysicsScene::sync_collider(ColliderEntry& e) {
  // A queued entry will be resolved from scratch, so comparing it now would be wasted.
  if (e.queued) return;
  Collider& c = *e.collider;
  Object& o = c.object();
  const std::uint64_t serial = o.transform_serial();
  const bool moved = serial != e.serial;
  // A new ancestor may mean another body, and a changed trigger flag means another kind of Bullet
  // object; both need a new resolve().
  if ((moved && lineage(o) != e.lineage) || c.is_trigger != e.key.trigger) return queue(e);
  int layer = o.layer();
  if (layer != e.layer) {
    e.layer = layer;
    // An own object just gets new filter bits. A body's group is the union of its children's
    // layers, so the body is rebuilt.
    if (e.own)
      refilter(*e.own, layer_bit(layer), rows_[layer]);
    else if (e.body)
      queue(*e.body);
  }
  e.serial = serial;
  if (!e.own) return;  // a body's child: the body keeps it up to date
  // Scale can only have changed if the object moved, so an unmoved one has just its shape fields
  // compared.
  if (moved ? shape_key(c, o.lossy_scale()) != e.key : !shape_fields_match(c, e.key)) return queue(e);
  if (moved) sync_rider(e);
}

void PhysicsScene::sync_rider(ColliderEntry& e) {
  const Object& o = e.collider->object();
  const Mat4& m = o.world_matrix();
  e.serial = o.transform_serial();
  // The serial can change while the matrix ends up the same; nothing needs moving then.
  if (m == e.pose) return;
  e.own->setWorldTransform(own_pose(*e.collider));
  world_->updateSingleAabb(e.own.get());
  e.pose = m;
  // Awake for one step, so that resting bodies it moved into notice.
  if (!e.key.trigger && e.own->getActivationState() == ISLAND_SLEEPING) {
    e.own->setActivationState(ACTIVE_TAG);
    moved_statics_.push_back(e.own.get());
  }
}

void PhysicsScene::sync_body(BodyEntry& b) {
  if (b.queued || !b.in_world) return;
  Object& bo = b.rb->object();
  // Settings are compared even for a body that has not moved, since code may change the fields at
  // any time.
  apply_settings(b);
  for (std::size_t i = 0; i < b.children.size(); ++i) {
    ColliderEntry& e = *b.children[i];
    // Neither the collider's object nor any ancestor (the body's object
    // among them) moved: its pose in the body is as it was.
    const std::uint64_t serial = e.collider->object().transform_serial();
    if (serial == e.child_serial) {
      if (!shape_fields_match(*e.collider, e.key)) return queue(b);
      continue;
    }
    Pose p = child_pose(bo, *e.collider);
    // A changed scale changes the shape itself, which takes a rebuild; a changed position or
    // rotation only moves the child within the compound, around the com of the last rebuild.
    if (shape_key(*e.collider, p.scale) != e.key) return queue(b);
    e.child_serial = serial;
    Mat4 m = mat(p.position, p.rotation);
    if (m == e.pose) continue;
    e.pose = m;
    b.compound->updateChildTransform(static_cast<int>(i), bt_pose(p.position - b.com, p.rotation));
  }
  const std::uint64_t serial = bo.transform_serial();
  if (serial == b.serial) return;
  b.serial = serial;
  const Mat4& m = bo.world_matrix();
  // The matrix is the one physics last wrote or took over, so nothing has moved the body since.
  if (m == b.written) return;
  // Kinematic: follows its object. Dynamic: moved by code, so it jumps there.
  btTransform pose = body_pose(bo, b.com);
  b.body->setWorldTransform(pose);
  // A kinematic body keeps its old interpolation pose, from which Bullet works out the velocity it
  // pushes others with. A dynamic one gets the new pose in both, so the jump adds no velocity.
  if (b.applied.is_kinematic) {
    b.motion.target = pose;
    if (b.body->getActivationState() == ISLAND_SLEEPING) b.body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate(true);
  }
  world_->updateSingleAabb(b.body.get());
  b.written = m;
}

// Prepares the bodies for one step; it runs after sync(), so b.serial is current.
void PhysicsScene::before_step(float dt) {
  for (auto& up : bodies_) {
    BodyEntry& b = *up;
    if (!b.in_world) continue;
    btRigidBody& body = *b.body;
    if (b.applied.is_kinematic) {
      const bool targeted = b.target_position || b.target_rotation;
      if (targeted) {
        Object& bo = b.rb->object();
        // A missing half of the target is filled from the object, so a body may be told to move
        // without turning, or to turn in place.
        Quat r = b.target_rotation.value_or(bo.rotation());
        b.motion.target = bt_pose(b.target_position.value_or(bo.position()) + r * b.com, r);
        if (body.getActivationState() == ISLAND_SLEEPING) body.forceActivationState(DISABLE_DEACTIVATION);
      }
      // A kinematic body that stood still for a whole step has no motion
      // left to give: it sleeps (costing nothing) until it moves again.
      const bool still = !targeted && b.serial == b.step_serial;
      b.step_serial = b.serial;
      if (still && body.getActivationState() != ISLAND_SLEEPING) hold_still(body);
    } else if (b.acceleration != Vec3(0.f) || b.angular_acceleration != Vec3(0.f)) {
      // Gathered acceleration becomes a change of velocity: 10 over 0.02 s adds 0.2. The factors
      // keep frozen axes still, and the sums are cleared so that they act for one step only.
      body.setLinearVelocity(body.getLinearVelocity() + bt(b.acceleration * dt) * body.getLinearFactor());
      body.setAngularVelocity(body.getAngularVelocity() + bt(b.angular_acceleration * dt) * body.getAngularFactor());
      body.activate(true);
      b.acceleration = b.angular_acceleration = Vec3(0.f);
    }
    // Kept because the solver changes velocities on impact, while collect_contacts() reports how
    // fast the two met.
    b.velocity_before = from_bt(body.getLinearVelocity());
  }
}

// One step of the world. Contacts are collected after the write-back, so the objects already stand
// at their new poses, and moved static colliders go back to sleep last, since touched_resting()
// looks at whether they are active.
void PhysicsScene::step(float dt) {
  sync();
  before_step(dt);
  // With 0 substeps Bullet advances exactly once by dt and does not split or save up time.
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
      // Only a kinematic body with a target moves its object; otherwise the object leads and the
      // body follows.
      if (b.target_position || b.target_rotation) moved.push_back({depth(b.rb->object()), &b});
      continue;
    }
    bool active = b.body->isActive();
    // was_active gives a body that has just fallen asleep one more write, so its object gets the
    // final pose.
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
    // Remembered so that the next sync_body() sees physics' own write and not a move by code. The
    // targets are used up and cleared.
    b.written = bo.world_matrix();
    b.serial = bo.transform_serial();
    b.target_position.reset();
    b.target_rotation.reset();
    // Triggers on the body follow at once, so collect_triggers() tests them at the new pose.
    for (ColliderEntry* e : b.riders)
      if (e->own) sync_rider(*e);
  }
}

// Reports each touching point with its middle position and the relative velocity before the
// impact; colliders without a body count as standing still.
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
  // Waking waits until the loop is done: it adds the body to the world again, which drops
  // manifolds the loop is still walking over.
  wake_touched_resting();
}

// A resting body touched by a solid static collider moved this step wakes
// and is pushed from the next step on.
void PhysicsScene::touched_resting(const btCollisionObject* a, const btCollisionObject* b) {
  // Tries the pair both ways round, as either side may be the resting one.
  for (auto [rest, other] : {std::pair{a, b}, std::pair{b, a}}) {
    BodyEntry* r = body_at(rest);
    if (r && r->resting && other->getUserIndex() == kColliderOwner && other->isActive()) to_wake_.push_back(r);
  }
}

void PhysicsScene::wake_touched_resting() {
  for (BodyEntry* b : to_wake_) set_resting(*b, false);
  to_wake_.clear();
}

// Tests each trigger against the world by itself, since PairFilter keeps triggers out of Bullet's
// pairs. Two overlapping triggers come up twice, once from each.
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
      // A body's proxy passes if one of its layers fits, so the layer of the collider found is
      // checked again.
      if (!(rows_[e.layer] & layer_bit(other->layer))) continue;
      tracker_.overlap(*e.collider, *other->collider);
    }
  }
}

// Bodies.

btRigidBody* PhysicsScene::bullet_body(Rigidbody& rb) {
  BodyEntry* b = body_entry(rb);
  return b && b->in_world ? b->body.get() : nullptr;
}

BodyEntry* PhysicsScene::body_entry(Rigidbody& rb) {
  if (!rb.entry_) return nullptr;
  // Builds pending changes first, so the caller gets a body that matches them.
  flush();
  return rb.entry_;
}

// Queries.

std::optional<RayHit> PhysicsScene::raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                                            LayerMask mask, Triggers triggers) {
  Vec3 dir = normalized(direction);
  float length = std::min(max_distance, kMaxRayDistance);
  // A ray without length or direction hits nothing.
  if (length <= 0 || dir == Vec3(0.f)) return std::nullopt;
  prepare_queries();
  Vec3 to = origin + dir * length;
  ClosestHit cb(QueryFilter{mask, triggers == Triggers::hit});
  world_->rayTest(bt(origin), bt(to), cb);
  if (!cb.entry) return std::nullopt;
  RayHit hit;
  // The fraction runs from 0 to 1 over the ray: 0.02 of a length of 1500 is a distance of 30.
  hit.distance = length * cb.m_closestHitFraction;
  hit.point = origin + dir * hit.distance;
  hit.normal = normalized(from_bt(cb.normal));
  hit.collider = cb.entry->collider;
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
  // Sorted first, so the first hit kept for a collider below is its nearest.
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
  // The probe lives only for this call and is not added to the world; contactTest() just compares
  // it with what is there.
  btCollisionObject probe_object;
  probe_object.setCollisionShape(&sphere);
  probe_object.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
  Touching probe(&probe_object, QueryFilter{mask, triggers == Triggers::hit}, false);
  world_->contactTest(&probe_object, probe);
  for (ColliderEntry* e : probe.found) out.push_back(e->collider);
  return out;
}

// World settings.

void PhysicsScene::set_layers_collide(int a, int b, bool collide) {
  // Layer numbers wrap to 0..31, so 33 means 1. Both rows change together to keep the matrix
  // symmetric.
  a &= 31;
  b &= 31;
  if (collide) {
    rows_[a] |= layer_bit(b);
    rows_[b] |= layer_bit(a);
  } else {
    rows_[a] &= ~layer_bit(b);
    rows_[b] &= ~layer_bit(a);
  }
  // Pending entries are built first, so each has its proxy and the loops below reach it.
  flush();
  for (auto& e : colliders_)
    if (e->own) refilter(*e->own, layer_bit(e->layer), rows_[e->layer]);
  for (auto& up : bodies_) {
    BodyEntry& body = *up;
    if (!body.in_world) continue;
    // The group set when the body was added already holds its children's layers.
    std::uint32_t layers = static_cast<std::uint32_t>(body.body->getBroadphaseHandle()->m_collisionFilterGroup);
    refilter(*body.body, layers, body.rb->detect_collisions ? mask_of(layers) : 0);
  }
}

bool PhysicsScene::layers_collide(int a, int b) const { return (rows_[a & 31] & layer_bit(b)) != 0; }

Vec3 PhysicsScene::gravity() const { return from_bt(world_->getGravity()); }

void PhysicsScene::set_gravity(const Vec3& g) {
  world_->setGravity(bt(g));
  // Bullet passes a new gravity on to active bodies only, so sleeping ones are set here and woken
  // to feel it; bodies without gravity are left alone.
  for (auto& b : bodies_)
    if (b->body && b->applied.use_gravity) {
      b->body->setGravity(bt(g));
      b->body->activate(true);
    }
}

}  // namespace engine::physics::detail
