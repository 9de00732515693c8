#pragma once
// Collision shapes as components. The data and the world-space geometry live
// here; the physics system mirrors enabled colliders into its world: a
// collider moves with the nearest enabled Rigidbody on its object or an
// ancestor, and is static (following its object when moved) without one.
// Shape fields, is_trigger and the object's layer may change at any time;
// the change is picked up at the next physics step or the first query of the
// next frame.
#include <string>

#include "engine/geometry/MeshData.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {

class Rigidbody;
namespace physics::detail {
struct ColliderEntry;
class PhysicsScene;
}  // namespace physics::detail

class Collider : public Component {
  FARSHOT_COMPONENT(Collider, Component)
 public:
  // Reports overlaps (trigger enter/exit) and never pushes anything.
  bool is_trigger = false;
  // Part of the walkable ground the navigation mesh is built from.
  bool walkable = false;
  Vec3 center{0.f};

  // The shape's triangles in world space, appended to out.
  virtual void world_triangles(MeshData& out) const = 0;

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attached_rigidbody() const;
  // Mirrored in the physics world right now.
  bool in_physics() const { return entry_ != nullptr; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend class physics::detail::PhysicsScene;
  physics::detail::ColliderEntry* entry_ = nullptr;
};

class BoxCollider : public Collider {
  FARSHOT_COMPONENT(BoxCollider, Collider)
 public:
  Vec3 size{1.f};
  void world_triangles(MeshData& out) const override;
};

class SphereCollider : public Collider {
  FARSHOT_COMPONENT(SphereCollider, Collider)
 public:
  float radius = 0.5f;
  void world_triangles(MeshData& out) const override;
};

// Along the local axis `direction` (0 = X, 1 = Y, 2 = Z); height includes the caps.
class CapsuleCollider : public Collider {
  FARSHOT_COMPONENT(CapsuleCollider, Collider)
 public:
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;
  void world_triangles(MeshData& out) const override;
};

// A static triangle mesh, named as in the mesh library. It never moves with a
// body: under a Rigidbody it stays a static collider that follows its object.
class MeshCollider : public Collider {
  FARSHOT_COMPONENT(MeshCollider, Collider)
 public:
  std::string mesh;
  void world_triangles(MeshData& out) const override;
};

}  // namespace engine
