#pragma once
// Private to engine_physics (it includes Bullet): Bullet shapes made from
// collider components, and the key that tells when one must be made again.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace engine {
class Collider;
}

namespace engine::physics::detail {

enum class ShapeKind { none, box, sphere, capsule, mesh };

// What a shape was made from. Dimensions are the collider's own; scale is the
// collider object's scale relative to the frame the shape lives in.
struct ShapeKey {
  ShapeKind kind = ShapeKind::none;
  Vec3 center{0.f};
  Vec3 dims{0.f};  // box: size; sphere: radius; capsule: radius, height
  int direction = 1;
  std::string mesh;
  Vec3 scale{1.f};
  bool trigger = false;
  bool operator==(const ShapeKey&) const = default;
};

ShapeKey shape_key(const Collider& c, const Vec3& scale);
// Whether the collider's own fields still are those of a key made from it
// (the scale aside): cheaper than making a new key.
bool shape_fields_match(const Collider& c, const ShapeKey& key);

struct MeshBinding;

struct BuiltShape {
  BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;
  ~BuiltShape();

  std::unique_ptr<MeshBinding> mesh;  // what a triangle-mesh shape reads; outlives the shape
  std::unique_ptr<btCollisionShape> shape;
};

// A compound whose children may move in it (a soldier's bones on one body).
// Each child's box in the compound's tree is kept a little larger than the
// child, so that in most steps a moving child stays inside it and neither
// the tree nor the compound's bounds (the tree's) change.
class PosedCompound : public btCompoundShape {
 public:
  explicit PosedCompound(int children) : btCompoundShape(true, children) {}
  // Moves child i; true when it left its box (call refit before the bounds are read).
  bool move_child(int i, const btTransform& pose);
  void refit();
};

// An empty result when the key makes no shape (an unknown or empty mesh).
BuiltShape build_shape(const ShapeKey& key);
// Volume of the scaled shape, to weigh the centre of mass of a body.
float shape_volume(const ShapeKey& key);

}  // namespace engine::physics::detail
