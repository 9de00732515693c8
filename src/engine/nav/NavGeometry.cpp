#include "engine/nav/NavGeometry.h"

#include <algorithm>

#include "engine/geometry/MeshData.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// The physics module declares "Rigidbody"; until it exists every collider is static.
const ClassInfo* rigidbody_class() { return ClassRegistry::find("Rigidbody"); }

bool has_component(const Object& o, const ClassInfo* cls) {
  if (!cls) return false;
  for (auto& c : o.components())
    if (c->class_info().is_a(*cls)) return true;
  return false;
}

// A collider stays where it is unless a body or an agent carries it.
bool is_static(const Collider& c, const ClassInfo* rigidbody) {
  for (const Object* o = &c.object(); o; o = o->parent())
    if (has_component(*o, rigidbody) || has_component(*o, &NavMeshAgent::static_class())) return false;
  return true;
}

bool is_solid(const Collider& c) { return c.is_active_and_enabled() && !c.is_trigger; }

template <class Fn>
void for_each_collider(const World& world, Fn&& fn) {
  const ClassInfo& collider = Collider::static_class();
  for (auto& o : world.objects()) {
    if (!o->active_in_hierarchy()) continue;
    for (auto& c : o->components())
      if (c->class_info().is_a(collider)) fn(static_cast<const Collider&>(*c));
  }
}

bool by_handle(const Handle& a, const Handle& b) {
  return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

}  // namespace

std::vector<Handle> NavGeometry::walkable_colliders(const World& world) {
  std::vector<Handle> out;
  const ClassInfo* rigidbody = rigidbody_class();
  for_each_collider(world, [&](const Collider& c) {
    if (c.walkable && is_solid(c) && is_static(c, rigidbody)) out.push_back(c.handle());
  });
  std::sort(out.begin(), out.end(), by_handle);
  return out;
}

NavGeometry NavGeometry::collect(const World& world, float agent_height) {
  NavGeometry g;
  const ClassInfo* rigidbody = rigidbody_class();
  for_each_collider(world, [&](const Collider& c) {
    if (!is_solid(c) || !is_static(c, rigidbody)) return;
    if (c.walkable) g.walkable.push_back(c.handle());
    g.add(c, c.walkable, agent_height);
  });
  std::sort(g.walkable.begin(), g.walkable.end(), by_handle);
  return g;
}

void NavGeometry::add(const Collider& collider, bool ground, float agent_height) {
  MeshData mesh;
  collider.world_triangles(mesh);
  if (mesh.indices.empty()) return;
  // An obstacle at least as tall as an agent only blocks: its top is no
  // place to stand, and queries must not snap onto it.
  float height = mesh.max_corner().y - mesh.min_corner().y;
  unsigned char walk = ground || height < agent_height ? 1 : 0;
  int base = static_cast<int>(vertices.size() / 3);
  for (const Vec3& p : mesh.positions) vertices.insert(vertices.end(), {p.x, p.y, p.z});
  for (std::uint32_t i : mesh.indices) triangles.push_back(base + static_cast<int>(i));
  may_walk.insert(may_walk.end(), mesh.triangle_count(), walk);
}

}  // namespace engine
