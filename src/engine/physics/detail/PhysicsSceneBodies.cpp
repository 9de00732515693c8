// PhysicsScene's bodies: compounds rebuilt from their colliders, settings
// applied to Bullet, poses kept up with their objects, and joints.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsSceneParts.h"
#include "engine/scene/Object.h"

namespace engine::physics::detail {

namespace {

// A lone collider this close to its body's centre of mass is centred on it.
constexpr float kCentredOffset = 1e-6f;

Mat4 mat(const Vec3& p, const Quat& r) { return glm::translate(Mat4(1.f), p) * glm::mat4_cast(r); }

Mat4 mat(const btTransform& t) { return mat(from_bt(t.getOrigin()), from_bt(t.getRotation())); }

struct Pose {
  Vec3 position{0.f};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1.f};
};

// A body's unscaled frame, read once for all its colliders.
class BodyFrame {
 public:
  explicit BodyFrame(const Object& body) : body_(body) {}
  const Object& body() const { return body_; }
  const Vec3& position() {
    read();
    return position_;
  }
  const Quat& inverse_rotation() {
    read();
    return inverse_rotation_;
  }

 private:
  void read() {
    if (known_) return;
    known_ = true;
    position_ = body_.position();
    inverse_rotation_ = glm::inverse(body_.rotation());
  }
  const Object& body_;
  Vec3 position_{0.f};
  Quat inverse_rotation_{1, 0, 0, 0};
  bool known_ = false;
};

// A collider's pose in its body's unscaled frame.
Pose child_pose(BodyFrame& frame, const Collider& c) {
  const Object& o = c.object();
  const Object& body = frame.body();
  if (&o == &body) return {body.lossy_scale() * c.center, Quat(1, 0, 0, 0), body.lossy_scale()};
  const Quat& to_body = frame.inverse_rotation();
  return {to_body * (o.transform_point(c.center) - frame.position()), glm::normalize(to_body * o.rotation()),
          o.lossy_scale()};
}

// A collider on a bone below its body: the scale found from the bone's
// pose wavers in the last digits as the bone turns, which is no new shape.
bool same_scale(const Vec3& a, const Vec3& b) {
  constexpr float kScaleTolerance = 1e-4f;
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > kScaleTolerance * std::max(std::abs(a[i]), std::abs(b[i]))) return false;
  return true;
}

// The inertia of a box the size of the body's bounds, as Bullet gives a
// compound, whatever the shape: a lone shape turns as it did in a compound.
btVector3 box_inertia(float mass, const btVector3& size) {
  const float x2 = size.x() * size.x(), y2 = size.y() * size.y(), z2 = size.z() * size.z();
  return btVector3(y2 + z2, x2 + z2, x2 + y2) * (mass / 12.f);
}

btTransform body_pose(const Object& o, const Vec3& com) {
  Quat r = o.rotation();
  return bt_pose(o.position() + r * com, r);
}

}  // namespace

// A body's compound is made again from its colliders: shapes, centre of
// mass (weighted by volume), mass and settings.
void PhysicsScene::rebuild(BodyEntry& b) {
  Object& bo = b.rb->object();
  remove_body_from_world(b);
  std::vector<BuiltShape> shapes;
  std::vector<Pose> poses;
  Vec3 weighted(0.f);
  float volume = 0;
  BodyFrame frame(bo);
  for (ColliderEntry* e : b.children) {
    Pose p = child_pose(frame, *e->collider);
    e->key = shape_key(*e->collider, p.scale);
    e->in_body_position = p.position;
    e->in_body_rotation = p.rotation;
    e->child_serial = e->collider->object().transform_serial();
    float v = shape_volume(e->key);
    weighted += p.position * v;
    volume += v;
    shapes.push_back(build_shape(e->key));
    poses.push_back(p);
  }
  b.com = volume > 0 ? weighted / volume : Vec3(0.f);
  // One collider centred on the body (a bone, a shell, a crate) is the
  // body's shape itself: Bullet meets a bare shape for less than a compound.
  b.direct = shapes.size() == 1 && shapes[0].shape && poses[0].rotation == Quat(1, 0, 0, 0) &&
             glm::length(poses[0].position - b.com) < kCentredOffset;
  std::unique_ptr<PosedCompound> compound;
  if (!b.direct) {
    compound = std::make_unique<PosedCompound>(static_cast<int>(b.children.size()));
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      btCollisionShape* s = shapes[i].shape ? shapes[i].shape.get() : &b.empty;  // keeps child indices aligned
      compound->addChildShape(bt_pose(poses[i].position - b.com, poses[i].rotation), s);
    }
  }
  btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(&b.empty)
                            : b.direct         ? shapes[0].shape.get()
                                               : compound.get();
  btTransform pose = body_pose(bo, b.com);
  b.motion.target = pose;
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(0, &b.motion, shape);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyOwner);
    b.body->setUserPointer(&b);
  } else {
    b.body->setCollisionShape(shape);
  }
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.compound = std::move(compound);
  for (std::size_t i = 0; i < shapes.size(); ++i) b.children[i]->shape = std::move(shapes[i]);
  b.settings_known = false;
  apply_settings(b);
  b.written = bo.world_matrix();
  b.serial = bo.transform_serial();
  add_body_to_world(b);
}

void PhysicsScene::remove_body_from_world(BodyEntry& b) {
  auto joints = b.joints;
  for (JointEntry* j : joints) unbuild_joint(*j);
  if (b.in_world) world_->removeRigidBody(b.body.get());
  b.in_world = false;
}

void PhysicsScene::add_body_to_world(BodyEntry& b) {
  std::uint32_t layers = 0;
  for (ColliderEntry* e : b.children) layers |= layer_bit(e->layer);
  std::uint32_t mask = b.rb->detect_collisions ? mask_of(layers) : 0;
  world_->addRigidBody(b.body.get(), static_cast<int>(layers), static_cast<int>(mask));
  b.in_world = true;
}

std::uint32_t PhysicsScene::mask_of(std::uint32_t layers) const {
  std::uint32_t m = 0;
  for (int l = 0; l < 32; ++l)
    if (layers & layer_bit(l)) m |= rows_[l];
  return m;
}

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
  if (readd) {
    world_->removeRigidBody(body);
    b.in_world = false;
  }
  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (s.is_kinematic) {
    // A resting body is kinematic in Bullet too: nothing pushes it, and asleep
    // it wakes nothing it touches.
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setMassProps(0, btVector3(0, 0, 0));
    body->forceActivationState(DISABLE_DEACTIVATION);
    b.step_serial = ~0ull;  // counts as moved until a step finds it still
  } else {
    body->setCollisionFlags(flags);
    float mass = std::max(s.mass, 1e-3f);
    btVector3 lo, hi;
    body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 size = hi - lo;
    body->setMassProps(mass, b.children.empty() ? btVector3(0, 0, 0) : box_inertia(mass, size));
    body->forceActivationState(ACTIVE_TAG);
    body->setDeactivationTime(0);
    // Fast small parts (limbs, debris) sweep instead of tunnelling.
    float smallest = b.children.empty() ? 0.f : std::min({size.x(), size.y(), size.z()}) * 0.5f;
    body->setCcdMotionThreshold(smallest);
    body->setCcdSweptSphereRadius(smallest * 0.5f);
  }
  body->updateInertiaTensor();
  if (s.use_gravity) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(world_->getGravity());
  } else {
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  // Our drag is a rate per second; Bullet's damping is the share lost per second.
  body->setDamping(1 - std::exp(-std::max(0.f, s.drag)), 1 - std::exp(-std::max(0.f, s.angular_drag)));
  auto axis = [&](int bit) { return (s.constraints & bit) ? 0.f : 1.f; };
  body->setLinearFactor(btVector3(axis(kFreezePositionX), axis(kFreezePositionY), axis(kFreezePositionZ)));
  float free = s.freeze_rotation ? 0.f : 1.f;
  body->setAngularFactor(
      btVector3(free * axis(kFreezeRotationX), free * axis(kFreezeRotationY), free * axis(kFreezeRotationZ)));
  b.applied = s;
  b.settings_known = true;
  if (readd) add_body_to_world(b);
  if (s.resting) hold_still(*body);
}

void PhysicsScene::set_resting(BodyEntry& b, bool resting) {
  if (b.resting == resting) return;
  b.resting = resting;
  apply_settings(b);
  if (resting) b.was_active = false;  // its pose went back to its object at the last step
  if (!resting && b.body && !b.applied.is_kinematic) b.body->activate(true);
}

void PhysicsScene::sync_body(BodyEntry& b) {
  if (b.queued || !b.in_world) return;
  Object& bo = b.rb->object();
  apply_settings(b);
  bool moved_children = false, reshaped = false;
  BodyFrame frame(bo);
  for (std::size_t i = 0; i < b.children.size(); ++i) {
    ColliderEntry& e = *b.children[i];
    // Neither the collider's object nor any ancestor (the body's object
    // among them) moved: its pose in the body is as it was.
    const std::uint64_t serial = e.collider->object().transform_serial();
    if (serial == e.child_serial) {
      if (!shape_fields_match(*e.collider, e.key)) return queue(b);
      continue;
    }
    Pose p = child_pose(frame, *e.collider);
    if (!shape_fields_match(*e.collider, e.key) || !same_scale(glm::abs(p.scale), e.key.scale)) return queue(b);
    e.child_serial = serial;
    if (p.position == e.in_body_position && p.rotation == e.in_body_rotation) continue;
    if (b.direct) return queue(b);  // no longer centred: a compound after all
    e.in_body_position = p.position;
    e.in_body_rotation = p.rotation;
    moved_children = true;
    if (b.compound->move_child(static_cast<int>(i), bt_pose(p.position - b.com, p.rotation))) reshaped = true;
  }
  // Colliders moved in the body (a soldier's bones on one kinematic body):
  // kinematic, it counts as moving and stays awake; one that left its box
  // in the compound gives the body new bounds.
  const bool animated = moved_children && b.rb->is_kinematic;
  if (animated) ++b.shape_serial;
  if (reshaped) b.compound->refit();
  const std::uint64_t serial = bo.transform_serial();
  const bool moved = serial != b.serial && bo.world_matrix() != b.written;
  b.serial = serial;
  if (!moved) {
    if (animated && b.body->getActivationState() == ISLAND_SLEEPING) b.body->forceActivationState(DISABLE_DEACTIVATION);
    if (reshaped) world_->updateSingleAabb(b.body.get());
    return;
  }
  const Mat4& m = bo.world_matrix();
  // Kinematic: follows its object. Dynamic: moved by code, so it jumps there.
  btTransform pose = body_pose(bo, b.com);
  b.body->setWorldTransform(pose);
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

btRigidBody* PhysicsScene::bullet_body(Rigidbody& rb) {
  BodyEntry* b = body_entry(rb);
  return b && b->in_world ? b->body.get() : nullptr;
}

BodyEntry* PhysicsScene::body_entry(Rigidbody& rb) {
  if (!rb.entry_) return nullptr;
  flush();
  return rb.entry_;
}

void PhysicsScene::build_joints() {
  auto pending = std::move(unbuilt_joints_);
  unbuilt_joints_.clear();
  for (JointEntry* j : pending)
    if (!build_joint(*j)) unbuilt_joints_.push_back(j);
}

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
  Vec3 x = normalized(jo.transform_direction(joint.axis));
  if (glm::length(x) < 0.5f) x = vec::right;
  Vec3 y = jo.transform_direction(joint.secondary_axis());
  y -= x * glm::dot(x, y);
  if (glm::length(y) < 1e-4f) y = glm::cross(x, std::abs(x.y) < 0.9f ? vec::up : vec::right);
  y = glm::normalize(y);
  Mat4 frame(Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(jo.transform_point(joint.anchor), 1));
  Mat4 own_frame = glm::inverse(mat(own->body->getWorldTransform())) * frame;
  Mat4 other_frame = other ? glm::inverse(mat(other->body->getWorldTransform())) * frame : frame;
  j.constraint.reset(joint.make_constraint(*own->body, own_frame, other ? other->body.get() : nullptr, other_frame));
  if (!j.constraint) return true;
  world_->addConstraint(j.constraint.get(), !joint.enable_collision);
  j.own = own;
  j.other = other;
  own->joints.push_back(&j);
  if (other) other->joints.push_back(&j);
  return true;
}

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

}  // namespace engine::physics::detail
