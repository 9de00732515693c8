#pragma once
// Private to engine_physics (it includes Bullet): the Bullet world and the
// mirror of the scene's enabled colliders, bodies and joints in it. Game code
// uses Physics.h, Rigidbody.h and the components instead.
//
// Registration is cheap and deferred: components say when they are enabled
// or disabled, and flush() makes the Bullet objects before the next step or
// query. sync() then compares every mirrored thing with its object (pose,
// scale, shape fields, layer, parents) and brings Bullet up to date.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace engine {
class Collider;
class Joint;
class Object;
class Rigidbody;
}  // namespace engine

namespace engine::physics::detail {

struct BodyEntry;
struct JointEntry;

// A Bullet object's user index says what its user pointer is.
enum OwnerKind { kColliderOwner = 1, kBodyOwner = 2 };

struct ColliderEntry {
  Collider* collider = nullptr;
  BodyEntry* body = nullptr;  // the body it moves with (triggers included)
  BuiltShape shape;
  std::unique_ptr<btCollisionObject> own;  // static colliders, mesh colliders and triggers
  int child = -1;                          // place in the body's compound
  ShapeKey key;
  Mat4 pose{0.f};              // world matrix of its own object, as last mirrored
  Vec3 in_body_position{0.f};  // its pose in the body, as last mirrored
  Quat in_body_rotation{1, 0, 0, 0};
  // The object's transform serials when its lineage and own pose, and its
  // pose in the body, were last compared: unchanged, nothing moved.
  std::uint64_t serial = ~0ull;
  std::uint64_t child_serial = ~0ull;
  std::uint64_t lineage = 0;
  int layer = 0;
  int slot = -1;
  bool queued = false;
};

// Where a kinematic body should be at the end of the next step.
struct KinematicTarget : btMotionState {
  btTransform target = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = target; }
  void setWorldTransform(const btTransform&) override {}
};

struct BodySettings {
  float mass = 0, drag = 0, angular_drag = 0;
  bool use_gravity = false, is_kinematic = false, detect_collisions = false, freeze_rotation = false;
  bool resting = false;  // a dynamic body held still: kinematic in Bullet, asleep
  int constraints = 0;
  bool operator==(const BodySettings&) const = default;
};

struct BodyEntry {
  Rigidbody* rb = nullptr;
  std::unique_ptr<PosedCompound> compound;  // null when the one collider's shape is the body's (direct)
  btEmptyShape empty;
  KinematicTarget motion;
  std::unique_ptr<btRigidBody> body;     // after what it uses, so it goes first
  std::vector<ColliderEntry*> children;  // in compound order
  std::vector<ColliderEntry*> riders;    // triggers that move with it
  std::vector<JointEntry*> joints;       // both ends
  Vec3 com{0.f};                         // centre of mass in the object's unscaled frame
  BodySettings applied;
  bool settings_known = false;
  Mat4 written{0.f};             // the object's world matrix as the body left it
  std::uint64_t serial = ~0ull;  // the object's transform serial at that moment
  Vec3 velocity_before{0.f};
  std::optional<Vec3> target_position;
  std::optional<Quat> target_rotation;
  Vec3 acceleration{0.f}, angular_acceleration{0.f};
  bool in_world = false;
  bool direct = false;
  bool resting = false;               // see Rigidbody::rest()
  std::uint64_t step_serial = ~0ull;  // the transform serial at the last step (kinematic bodies)
  std::uint64_t shape_serial = 0;     // counts changes of the children's poses in the body
  std::uint64_t step_shape_serial = ~0ull;
  bool was_active = false;
  bool queued = false;
  int slot = -1;
};

struct JointEntry {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyEntry* own = nullptr;
  BodyEntry* other = nullptr;
  int slot = -1;
};

class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;

  // Registration by the components.
  void collider_enabled(Collider& c);
  void collider_disabled(Collider& c);
  void body_enabled(Rigidbody& rb);
  void body_disabled(Rigidbody& rb);
  void joint_enabled(Joint& j);
  void joint_disabled(Joint& j);

  // One physics step of dt seconds, with its contact events.
  void step(float dt);
  // Before a query: registrations made, and once a frame objects moved since
  // the last step picked up.
  void prepare_queries();
  void sync();

  // The built body of an enabled Rigidbody, or null.
  btRigidBody* bullet_body(Rigidbody& rb);
  BodyEntry* body_entry(Rigidbody& rb);
  void apply_settings(BodyEntry& b);
  void set_resting(BodyEntry& b, bool resting);

  std::optional<RayHit> raycast(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask,
                                Triggers triggers);
  std::vector<RayHit> raycast_all(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask,
                                  Triggers triggers);
  std::vector<Collider*> overlap_sphere(const Vec3& center, float radius, LayerMask mask, Triggers triggers);

  void set_layers_collide(int a, int b, bool collide);
  bool layers_collide(int a, int b) const;
  Vec3 gravity() const;
  void set_gravity(const Vec3& g);

  btDiscreteDynamicsWorld& world() { return *world_; }

 private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  // Registration.
  void queue(ColliderEntry& e);
  void queue(BodyEntry& b);
  void flush();
  void resolve(ColliderEntry& e);
  void detach(ColliderEntry& e);
  void build_own(ColliderEntry& e);
  void remove_own(ColliderEntry& e);
  BodyEntry& body_for(Rigidbody& rb);
  void rebuild(BodyEntry& b);
  void remove_body_from_world(BodyEntry& b);
  void add_body_to_world(BodyEntry& b);
  void build_joints();
  bool build_joint(JointEntry& j);
  void unbuild_joint(JointEntry& j);
  void erase(ColliderEntry& e);
  void erase(BodyEntry& b);
  void erase(JointEntry& j);

  // Keeping up with the objects.
  void sync_collider(ColliderEntry& e);
  void sync_body(BodyEntry& b);
  void sync_rider(ColliderEntry& e);
  void before_step(float dt);
  void write_back();
  void collect_contacts();
  void touched_resting(const btCollisionObject* a, const btCollisionObject* b);
  void wake_touched_resting();
  void collect_triggers();
  void refilter(btCollisionObject& o, std::uint32_t group, std::uint32_t mask);
  std::uint32_t mask_of(std::uint32_t layers) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  PairFilter filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<std::unique_ptr<JointEntry>> joints_;
  std::vector<ColliderEntry*> queued_colliders_;
  std::vector<BodyEntry*> queued_bodies_;
  std::vector<JointEntry*> unbuilt_joints_;
  std::vector<BodyEntry*> to_wake_;
  std::vector<btCollisionObject*> moved_statics_;
  std::vector<BuiltShape> graveyard_;  // shapes a compound still holds until its rebuild
  std::uint32_t rows_[32];             // layer collision matrix
  std::int64_t synced_frame_ = -1;
  ContactTracker tracker_;
};

// The collider a Bullet object stands for; child is a compound child index.
Collider* collider_at(const btCollisionObject* o, int child);

}  // namespace engine::physics::detail
