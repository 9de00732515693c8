#pragma once
// Scene queries and world settings of the physics module.
//
//   if (auto hit = physics::raycast(origin, dir, 1500, physics::all_layers_except(8)))
//     hit->object()->send_message(...);
//
// Queries see every enabled collider where its object stood at the last
// physics step; the first query of each frame also picks up objects moved
// since then (sync_transforms() does it on demand).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

namespace physics {

// One bit per layer (0..31); a collider's layer is its object's layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layer_bit(int layer) { return 1u << (layer & 31); }
constexpr LayerMask all_layers_except(int layer) { return ~layer_bit(layer); }

// Whether trigger colliders take part in a query.
enum class Triggers { hit, ignore };

// Longest ray a query casts; "no limit" means this far.
inline constexpr float kMaxRayDistance = 100000.f;

struct RayHit {
  Vec3 point{0.f};
  Vec3 normal{0.f};  // unit, facing the ray
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider moves with, or null
  Object* object() const;          // the collider's object
};

// The nearest collider along the ray (direction need not be unit length).
std::optional<RayHit> raycast(const Vec3& origin, const Vec3& direction, float max_distance = kMaxRayDistance,
                              LayerMask mask = kAllLayers, Triggers triggers = Triggers::hit);
// Every collider along the ray, nearest first, one hit per collider.
std::vector<RayHit> raycast_all(const Vec3& origin, const Vec3& direction, float max_distance = kMaxRayDistance,
                                LayerMask mask = kAllLayers, Triggers triggers = Triggers::hit);
// Colliders touching or inside the sphere, each once.
std::vector<Collider*> overlap_sphere(const Vec3& center, float radius, LayerMask mask = kAllLayers,
                                      Triggers triggers = Triggers::hit);

// Layer collision matrix: which layers' colliders touch each other (all do
// at first). Queries ignore it; they take a mask.
void ignore_layer_collision(int layer_a, int layer_b, bool ignore = true);
bool layers_collide(int layer_a, int layer_b);

Vec3 gravity();
void set_gravity(const Vec3& g);

// Picks up objects moved since the last step or query now.
void sync_transforms();

}  // namespace physics
}  // namespace engine
