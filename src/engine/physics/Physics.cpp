/*
 * Forwards scene queries and world settings to the PhysicsScene of the current PhysicsSystem. The
 * free functions look the scene up afresh on each call and still answer when there is none:
 * queries find nothing, setters do nothing, and getters give the defaults a new scene starts with.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace engine::physics {

namespace {
// Null while no physics system is current, so callers test it before use.
detail::PhysicsScene* scene() {
  auto* s = PhysicsSystem::current();
  return s ? &s->scene() : nullptr;
}
}  // namespace

Object* RayHit::object() const { return collider ? &collider->object() : nullptr; }

std::optional<RayHit> raycast(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask,
                              Triggers triggers) {
  auto* s = scene();
  return s ? s->raycast(origin, direction, max_distance, mask, triggers) : std::nullopt;
}

std::vector<RayHit> raycast_all(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask,
                                Triggers triggers) {
  auto* s = scene();
  return s ? s->raycast_all(origin, direction, max_distance, mask, triggers) : std::vector<RayHit>{};
}

std::vector<Collider*> overlap_sphere(const Vec3& center, float radius, LayerMask mask, Triggers triggers) {
  auto* s = scene();
  return s ? s->overlap_sphere(center, radius, mask, triggers) : std::vector<Collider*>{};
}

// The scene stores which layers do collide, so the flag is turned round on the way in.
void ignore_layer_collision(int layer_a, int layer_b, bool ignore) {
  if (auto* s = scene()) s->set_layers_collide(layer_a, layer_b, !ignore);
}

bool layers_collide(int layer_a, int layer_b) {
  auto* s = scene();
  return s ? s->layers_collide(layer_a, layer_b) : true;
}

Vec3 gravity() {
  auto* s = scene();
  return s ? s->gravity() : Vec3(0, -9.81f, 0);
}

void set_gravity(const Vec3& g) {
  if (auto* s = scene()) s->set_gravity(g);
}

void sync_transforms() {
  if (auto* s = scene()) s->sync();
}

}  // namespace engine::physics
