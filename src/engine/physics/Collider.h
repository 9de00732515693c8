#pragma once
// Collision shapes as components. The data and the world-space geometry live
// here; the physics system mirrors enabled colliders into its world.
#include <string>

#include "engine/geometry/MeshData.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {

class Collider : public Component {
  FARSHOT_COMPONENT(Collider, Component)
 public:
  bool is_trigger = false;
  // Part of the walkable ground the navigation mesh is built from.
  bool walkable = false;
  Vec3 center{0.f};

  // The shape's triangles in world space, appended to out.
  virtual void world_triangles(MeshData& out) const = 0;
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

// A static triangle mesh, named as in the mesh library.
class MeshCollider : public Collider {
  FARSHOT_COMPONENT(MeshCollider, Collider)
 public:
  std::string mesh;
  void world_triangles(MeshData& out) const override;
};

}  // namespace engine
