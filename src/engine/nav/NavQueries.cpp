/*
 * Answers one-off path, nearest-point and ray questions by handing them to the backend of the
 * current mesh system. Each query empties its output first and then asks current_surface() for the
 * backend, so callers find cleared results when there is no mesh.
 */
#include "engine/nav/NavQueries.h"

#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/detail/NavBackend.h"

namespace engine::nav {

namespace {
const NavBackend* current_surface() {
  NavMeshSystem* s = NavMeshSystem::current();
  if (!s) return nullptr;
  s->ensure_current();
  return s->has_mesh() ? s->backend() : nullptr;
}
}  // namespace

bool calculate_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
  corners.clear();
  const NavBackend* b = current_surface();
  return b && b->path(from, to, &corners).complete;
}

bool sample_position(const Vec3& point, float max_distance, NavHit& hit) {
  hit = NavHit{};
  const NavBackend* b = current_surface();
  // Zero passes this test and then accepts only a point at distance 0.
  if (!b || max_distance < 0) return false;
  Vec3 on_mesh;
  if (!b->nearest(point, Vec3(max_distance), on_mesh)) return false;
  float d = distance(point, on_mesh);
  if (d > max_distance) return false;  // the search box reaches further than the sphere
  hit.position = on_mesh;
  hit.normal = vec::up;
  hit.distance = d;
  hit.hit = true;
  return true;
}

bool raycast(const Vec3& from, const Vec3& to, NavHit& hit) {
  hit = NavHit{};
  const NavBackend* b = current_surface();
  return b && b->raycast(from, to, hit);
}

}  // namespace engine::nav
