/*
 * Turns a collider's settings and scale into a ShapeKey, and a key into a Bullet shape. Callers
 * keep the key and compare it with the collider later, by shape_key in full or by
 * shape_fields_match without the scale, to learn whether the shape must be rebuilt. Sizes are
 * floored at a small positive value when shapes are built, so flat or zero-sized colliders still
 * get a usable shape. Mesh shapes read the mesh data in place, so BuiltShape carries that data
 * along with the shape.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>

#include "engine/geometry/MeshLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine::physics::detail {

// Each member reads through the one before it. Members are destroyed in reverse order, so the tree
// goes first and the mesh data last; keep this order.
struct MeshBinding {
  std::shared_ptr<const MeshData> data;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;
BuiltShape::~BuiltShape() {
  shape.reset();  // before the mesh data it may read
  mesh.reset();
}

namespace {
constexpr float kTiny = 1e-3f;
constexpr float kDefaultMargin = 0.04f;

// The larger scale of the two axes across the capsule sets the radius: direction 1, radius 0.5 and
// scale (2, 3, 1) give 0.5 * 2 = 1.
float capsule_radius(const ShapeKey& k) {
  int a = (k.direction + 1) % 3, b = (k.direction + 2) % 3;
  return std::max(kTiny, k.dims.x * std::max(k.scale[a], k.scale[b]));
}
// Bullet wants the length between the cap centres, not the full height: height 2 scaled by 3 with
// radius 1 leaves 6 - 2 = 4. A capsule shorter than its two caps becomes a sphere, with length 0.
float capsule_cylinder(const ShapeKey& k, float radius) {
  return std::max(0.f, k.dims.y * k.scale[k.direction] - 2 * radius);
}

std::unique_ptr<btCollisionShape> make_box(const ShapeKey& k) {
  Vec3 half = glm::max(k.dims * k.scale * 0.5f, Vec3(kTiny));
  auto box = std::make_unique<btBoxShape>(bt(half));
  // The margin lies inside the box; small boxes (shells) need a smaller one.
  float smallest = std::min({half.x, half.y, half.z});
  // A smallest half extent of 0.1 gives a margin of 0.025; from 0.16 up it stays at 0.04.
  box->setMargin(std::min(kDefaultMargin, smallest * 0.25f));
  return box;
}

std::unique_ptr<btCollisionShape> make_capsule(const ShapeKey& k) {
  float r = capsule_radius(k), h = capsule_cylinder(k, r);
  switch (k.direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(r, h);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, h);
    // Bullet's plain capsule stands along Y, direction 1.
    default:
      return std::make_unique<btCapsuleShape>(r, h);
  }
}

BuiltShape make_mesh(const ShapeKey& k) {
  BuiltShape out;
  auto data = MeshLibrary::get(k.mesh);
  // The empty result has a null shape, which build_own checks for before it makes a collision
  // object.
  if (!data || data->triangle_count() == 0) return out;
  auto m = std::make_unique<MeshBinding>();
  m->data = data;
  // Bullet only reads through these pointers.
  auto* indices = reinterpret_cast<int*>(const_cast<std::uint32_t*>(data->indices.data()));
  auto* vertices = const_cast<float*>(&data->positions.front().x);
  m->array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(data->triangle_count()), indices, 3 * static_cast<int>(sizeof(int)),
      static_cast<int>(data->positions.size()), vertices, static_cast<int>(sizeof(Vec3)));
  m->bvh = std::make_unique<btBvhTriangleMeshShape>(m->array.get(), true);
  // The tree is built from unscaled vertices and the scale sits in this wrapper. The wrapper
  // points at the tree, so the binding has to travel with it in out.mesh.
  out.shape = std::make_unique<btScaledBvhTriangleMeshShape>(m->bvh.get(), bt(glm::max(k.scale, Vec3(kTiny))));
  out.mesh = std::move(m);
  return out;
}
}  // namespace

// Moves one child and its leaf in the bounds tree. Returns false if the leaf's old box still
// contains the child, true if the leaf was replaced by a box widened by kLooseness. The compound's
// own bounds stay as they were until refit.
bool PosedCompound::move_child(int i, const btTransform& pose) {
  // Room for a limb's swing over a few steps.
  constexpr btScalar kLooseness = 0.1f;
  btCompoundShapeChild& child = m_children[i];
  child.m_transform = pose;
  btVector3 lo, hi;
  child.m_childShape->getAabb(pose, lo, hi);
  btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
  return m_dynamicAabbTree->update(child.m_node, box, kLooseness);
}

// Takes the compound's bounds from the tree's root, so there must be at least one child.
void PosedCompound::refit() {
  const btDbvtVolume& all = m_dynamicAabbTree->m_root->volume;
  m_localAabbMin = all.Mins();
  m_localAabbMax = all.Maxs();
}

ShapeKey shape_key(const Collider& c, const Vec3& scale) {
  ShapeKey k;
  k.center = c.center;
  // A mirrored object gets the same shape as an unmirrored one.
  k.scale = glm::abs(scale);
  k.trigger = c.is_trigger;
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    k.kind = ShapeKind::box;
    k.dims = box->size;
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    k.kind = ShapeKind::sphere;
    k.dims = Vec3(sphere->radius, 0, 0);
  } else if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
    k.kind = ShapeKind::capsule;
    k.dims = Vec3(cap->radius, cap->height, 0);
    // shape_fields_match clamps the same way. A direction of 5 is stored as 2 and must compare as
    // 2, or sync_collider would queue the collider at every sync.
    k.direction = std::clamp(cap->direction, 0, 2);
  } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
    k.kind = ShapeKind::mesh;
    k.mesh = mesh->mesh;
  }
  return k;
}

// Leaves out the scale, so it suits only an object whose transform has not changed. The casts rely
// on the key having been made from this same collider.
bool shape_fields_match(const Collider& c, const ShapeKey& k) {
  if (c.center != k.center || c.is_trigger != k.trigger) return false;
  switch (k.kind) {
    case ShapeKind::box:
      return static_cast<const BoxCollider&>(c).size == k.dims;
    case ShapeKind::sphere:
      return static_cast<const SphereCollider&>(c).radius == k.dims.x;
    case ShapeKind::capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      return cap.radius == k.dims.x && cap.height == k.dims.y && std::clamp(cap.direction, 0, 2) == k.direction;
    }
    case ShapeKind::mesh:
      return static_cast<const MeshCollider&>(c).mesh == k.mesh;
    case ShapeKind::none:
      return true;
  }
  return true;
}

BuiltShape build_shape(const ShapeKey& k) {
  BuiltShape out;
  switch (k.kind) {
    case ShapeKind::box:
      out.shape = make_box(k);
      break;
    case ShapeKind::sphere: {
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) becomes
      // 1.5.
      float s = std::max({k.scale.x, k.scale.y, k.scale.z});
      out.shape = std::make_unique<btSphereShape>(std::max(kTiny, k.dims.x * s));
      break;
    }
    case ShapeKind::capsule:
      out.shape = make_capsule(k);
      break;
    case ShapeKind::mesh:
      out = make_mesh(k);
      break;
    case ShapeKind::none:
      break;
  }
  return out;
}

float shape_volume(const ShapeKey& k) {
  switch (k.kind) {
    case ShapeKind::box: {
      Vec3 s = k.dims * k.scale;
      return std::abs(s.x * s.y * s.z);
    }
    case ShapeKind::sphere: {
      float r = k.dims.x * std::max({k.scale.x, k.scale.y, k.scale.z});
      return 4.f / 3.f * kPi * r * r * r;
    }
    case ShapeKind::capsule: {
      float r = capsule_radius(k), h = capsule_cylinder(k, r);
      // Cylinder plus the two caps, which together make one sphere: radius 1 and length 4 give
      // about 12.57 + 4.19 = 16.76.
      return kPi * r * r * h + 4.f / 3.f * kPi * r * r * r;
    }
    // Meshes count as having no volume.
    default:
      return 0;
  }
}

}  // namespace engine::physics::detail
