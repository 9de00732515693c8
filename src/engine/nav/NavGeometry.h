#pragma once
// The triangles a navigation mesh is built from, gathered from the scene's
// enabled static colliders:
//   - colliders marked walkable are ground (their gentle slopes are walked on);
//   - every other solid collider is an obstacle the mesh keeps clear of; one
//     lower than the agent height is still walked on top, as any ground;
//   - triggers, colliders of a Rigidbody and colliders that move with a
//     navigation agent are left out, since they do not stay where they are.
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Collider;
class World;

class NavGeometry {
 public:
  std::vector<float> vertices;  // x, y, z in world space
  std::vector<int> triangles;   // three vertex indices each
  // Per triangle: whether it may become walkable (by its slope). Tall
  // obstacles only block.
  std::vector<unsigned char> may_walk;
  // The walkable colliders used, sorted; the system compares them with the
  // scene's to notice ground added later.
  std::vector<Handle> walkable;

  static NavGeometry collect(const World& world, float agent_height);
  // The scene's walkable static colliders now, sorted like `walkable`.
  static std::vector<Handle> walkable_colliders(const World& world);

  std::size_t triangle_count() const { return triangles.size() / 3; }
  bool has_ground() const { return !walkable.empty(); }

 private:
  void add(const Collider& collider, bool ground, float agent_height);
};

}  // namespace engine
