#pragma once
// A physics body. The colliders on its object and below it (down to the next
// body) move together as one Bullet body. A dynamic body writes its pose back
// to its object after every physics step, and an object moved by code takes
// its body along; a kinematic body follows its object (or move_position /
// move_rotation) and pushes dynamic bodies out of its way.
//
// The data fields may be changed at any time; the body takes them up at the
// next physics step (set_kinematic applies at once).
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Object.h"

namespace engine {

namespace physics::detail {
struct BodyEntry;
class PhysicsScene;
}  // namespace physics::detail

// How add_force and add_torque treat their argument:
//   force:           newtons over the next step (mass matters)
//   acceleration:    units/s² over the next step (mass does not matter)
//   impulse:         an instant change of momentum (mass matters)
//   velocity_change: an instant change of velocity
enum class ForceMode { force, acceleration, impulse, velocity_change };

// Bits of Rigidbody::constraints.
enum RigidbodyConstraint : int {
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePositionZ = 4,
  kFreezeRotationX = 8,
  kFreezeRotationY = 16,
  kFreezeRotationZ = 32,
};

class Rigidbody : public Component {
  FARSHOT_COMPONENT(Rigidbody, Component)
 public:
  float mass = 1;  // kilograms, above 0
  float drag = 0;  // share of linear velocity lost per second (roughly)
  float angular_drag = 0.05f;
  bool use_gravity = true;
  bool is_kinematic = false;
  bool detect_collisions = true;  // false: touches nothing (queries still see it)
  bool freeze_rotation = false;
  int constraints = 0;  // RigidbodyConstraint bits
  // Bodies that share a non-zero group never touch each other (the parts of
  // one ragdoll); they still touch everything else, except that a dynamic
  // body in a group passes through a kinematic body of another group (a limp
  // part through a living soldier's body, which could only shove it aside).
  int collision_group = 0;
  // False: a grouped body also passes through every body of another group,
  // dynamic or resting (a fallen soldier's arm through the others in a
  // heap); it still meets bodies in no group and static colliders. Read,
  // with collision_group, when the body meets another.
  bool meets_other_groups = true;

  Vec3 velocity() const;
  void set_velocity(const Vec3& v);
  // Radians per second about each world axis.
  Vec3 angular_velocity() const;
  void set_angular_velocity(const Vec3& w);
  Vec3 world_center_of_mass() const;

  void add_force(const Vec3& force, ForceMode mode = ForceMode::force, Space space = Space::world);
  void add_relative_force(const Vec3& force, ForceMode mode = ForceMode::force) { add_force(force, mode, Space::self); }
  void add_torque(const Vec3& torque, ForceMode mode = ForceMode::force, Space space = Space::world);
  void add_relative_torque(const Vec3& torque, ForceMode mode = ForceMode::force) {
    add_torque(torque, mode, Space::self);
  }
  void add_force_at_position(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::force);
  // A push away from position: full force at the centre, falling linearly to
  // nothing at radius (measured to the nearest point of the body's bounds);
  // nothing beyond it. A radius of 0 or less pushes with the full force at
  // any distance. upwards_modifier lowers the apparent centre, lifting what
  // it pushes.
  void add_explosion_force(float force, const Vec3& position, float radius, float upwards_modifier = 0,
                           ForceMode mode = ForceMode::force);

  // Asleep (Bullet's own sleep, which bodies touching it end) or resting.
  bool is_sleeping() const;
  void sleep();
  void wake_up();
  // Holds a dynamic body still where it is until a force, a velocity,
  // wake_up() or sleep() moves it again: unlike sleep(), bodies touching it
  // do not wake it (they meet an immovable body), and it costs nothing each
  // step. Nothing for a kinematic body.
  void rest();
  bool is_resting() const;

  // Kinematic bodies: where to be after the next physics step; the body
  // sweeps there, pushing what it meets, and the object follows.
  void move_position(const Vec3& position);
  void move_rotation(const Quat& rotation);
  // Sets is_kinematic and applies it now.
  void set_kinematic(bool kinematic);

  // The nearest enabled body on this object or an ancestor.
  static Rigidbody* find_for(const Object& o);

  void on_enable() override;
  void on_disable() override;

 private:
  friend class physics::detail::PhysicsScene;
  physics::detail::BodyEntry* entry_ = nullptr;
};

}  // namespace engine
