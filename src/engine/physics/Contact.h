#pragma once
// One contact between two colliders, as seen from one side of it.
#include "engine/base/Math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

struct Contact {
  Collider* collider = nullptr;          // this side's collider
  Collider* other = nullptr;             // the collider it touches
  Object* other_object = nullptr;        // the object of that collider
  Rigidbody* other_rigidbody = nullptr;  // the body that collider moves with, or null when it is static
  Vec3 point{0.f};                       // where they touch, in the world
  Vec3 normal{0.f};                      // unit, from the other collider toward this one
  Vec3 relative_velocity{0.f};           // this side's velocity minus the other's, before the touch
};

}  // namespace engine
