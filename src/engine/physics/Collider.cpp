/*
 * Registers the collider fields, passes enabling and disabling on to the physics scene, and
 * appends each shape's triangles in world space. Box, sphere and capsule scale a shared library
 * mesh through local_shape(), while a mesh collider places its named mesh directly. Without a
 * current physics system, enabling and disabling do nothing.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/geometry/MeshLibrary.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {

FARSHOT_REGISTER(Collider) {
  c.field<&Self::is_trigger>("is_trigger");
  c.field<&Self::walkable>("walkable");
  c.field<&Self::center>("center");
}

FARSHOT_REGISTER(BoxCollider) { c.field<&Self::size>("size"); }

FARSHOT_REGISTER(SphereCollider) { c.field<&Self::radius>("radius"); }

FARSHOT_REGISTER(CapsuleCollider) {
  c.field<&Self::radius>("radius");
  c.field<&Self::height>("height");
  c.field<&Self::direction>("direction", "0 = X, 1 = Y, 2 = Z (clamped)");
}

FARSHOT_REGISTER(MeshCollider) { c.field<&Self::mesh>("mesh"); }

Rigidbody* Collider::attached_rigidbody() const {
  // Once mirrored, the entry's body is the answer, and no body means static; before that, the
  // owner is looked up from the object.
  if (entry_) return entry_->body ? entry_->body->rb : nullptr;
  return dynamic_cast<const MeshCollider*>(this) ? nullptr : Rigidbody::find_for(object());
}

void Collider::on_enable() {
  if (auto* s = PhysicsSystem::current()) s->scene().collider_enabled(*this);
}

void Collider::on_disable() {
  if (auto* s = PhysicsSystem::current()) s->scene().collider_disabled(*this);
}

namespace {
// Applied right to left: scale, then centre offset, then the object's matrix, so the shape's own
// size never stretches `center`.
Mat4 local_shape(const Object& o, const Vec3& center, const Vec3& scale) {
  return o.world_matrix() * glm::translate(Mat4(1.f), center) * glm::scale(Mat4(1.f), scale);
}
}  // namespace

void BoxCollider::world_triangles(MeshData& out) const {
  out.append(MeshLibrary::box(), local_shape(object(), center, size));
}

void SphereCollider::world_triangles(MeshData& out) const {
  out.append(MeshLibrary::sphere(6, 8), local_shape(object(), center, Vec3(radius * 2)));
}

void CapsuleCollider::world_triangles(MeshData& out) const {
  // A box around the capsule is close enough for ground geometry.
  Vec3 s(radius * 2);
  // The length never drops below the diameter: radius 0.5 and height 2 give 2 along the axis,
  // height 0.3 gives 1.
  s[direction] = std::max(height, radius * 2);
  out.append(MeshLibrary::box(), local_shape(object(), center, s));
}

void MeshCollider::world_triangles(MeshData& out) const {
  if (auto m = MeshLibrary::get(mesh)) out.append(*m, object().world_matrix() * glm::translate(Mat4(1.f), center));
}

}  // namespace engine
