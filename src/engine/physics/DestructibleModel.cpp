/*
 * Adds up damage until it reaches health, then swaps the model for a grid of physical debris, once
 * only. The direct call and the named message share one damage count and end in the same
 * shattering pass. That pass builds each piece from the model's transform, pushes and spins it,
 * schedules its removal and keeps a Ref to it, then hides the model.
 */
#include "engine/physics/DestructibleModel.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DebrisPiece.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER(DestructibleModel) {
  c.field<&Self::health>("health");
  c.field<&Self::size>("size");
  c.field<&Self::center>("center");
  c.field<&Self::pieces>("pieces", "per axis, 1..6 (clamped)");
  c.field<&Self::debris_mass>("debris_mass");
  c.field<&Self::debris_lifetime>("debris_lifetime");
  c.field<&Self::blast_radius>("blast_radius", "0 or less: twice the largest side");
  c.field<&Self::upwards_modifier>("upwards_modifier");
  c.field<&Self::debris_mesh>("debris_mesh");
  c.field<&Self::debris_colour>("debris_colour");
  c.field<&Self::intact_model>("intact_model");
  // The message name binds to damage(float), which fills in the point and the push itself, not to
  // the three-argument apply_damage.
  c.handler<&Self::damage>("apply_damage");
}

namespace {
constexpr int kMaxPiecesPerAxis = 6;
constexpr float kDefaultPush = 5;
// A little tumble, so the pieces do not fly off as one rigid block.
constexpr float kSpin = 0.2f;
}  // namespace

bool DestructibleModel::apply_damage(float amount, const Vec3& point, float force) {
  if (shattered_) return false;
  // Negative amounts count as zero, so they never heal. With health 100, hits of 60 and 40 shatter
  // on the second, because reaching health is enough.
  damage_taken_ += std::max(0.f, amount);
  if (damage_taken_ < health) return false;
  shatter(point, force);
  return true;
}

void DestructibleModel::damage(float amount) { apply_damage(amount, object().transform_point(center), kDefaultPush); }

std::vector<Object*> DestructibleModel::debris() const {
  std::vector<Object*> out;
  for (auto& r : debris_)
    if (Object* o = r.get()) out.push_back(o);
  return out;
}

void DestructibleModel::shatter(const Vec3& point, float force) {
  shattered_ = true;
  const int n = std::clamp(pieces, 1, kMaxPiecesPerAxis);
  const Vec3 cell = size / static_cast<float>(n);
  // The pieces share the total evenly: 20 kg at 3 per axis makes 27 pieces of about 0.74 kg. The
  // floor keeps the mass above zero when debris_mass is zero or negative.
  const float mass = std::max(debris_mass, 1e-3f) / static_cast<float>(n * n * n);
  const Vec3 world_size = size * glm::abs(object().lossy_scale());
  const float radius = blast_radius > 0 ? blast_radius : 2 * std::max({world_size.x, world_size.y, world_size.z});
  debris_.clear();
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      for (int z = 0; z < n; ++z) {
        // The centre of this cell in the model's space. With size 3, center 0 and n 3, the centres
        // along an axis are -1, 0 and 1.
        Vec3 local = center - size * 0.5f + cell * (Vec3(x, y, z) + 0.5f);
        Object* piece = make_piece(local, cell, mass);
        auto* rb = piece->get<Rigidbody>();
        rb->add_explosion_force(force, point, radius, upwards_modifier, ForceMode::impulse);
        rb->add_torque(Vec3(random().range(-1.f, 1.f), random().range(-1.f, 1.f), random().range(-1.f, 1.f)) * force *
                           kSpin * mass,
                       ForceMode::impulse);
        destroy(piece, debris_lifetime);
        debris_.emplace_back(piece);
      }
  // The whole model goes once its pieces are in place.
  if (Object* intact = intact_model.get()) {
    intact->set_active(false);
  } else {
    for (Collider* c : object().get_all_in_children<Collider>()) c->set_enabled(false);
    object().set_active(false);
  }
}

Object* DestructibleModel::make_piece(const Vec3& local_center, const Vec3& local_size, float mass) {
  const Object& model = object();
  Object* piece = create_object("debris");
  piece->set_layer(model.layer());
  piece->set_position_and_rotation(model.transform_point(local_center), model.rotation());
  // The absolute value keeps the box's size positive when the model is mirrored by a negative
  // scale.
  piece->set_local_scale(glm::abs(local_size * model.lossy_scale()));
  auto* look = piece->add<DebrisPiece>();
  look->mesh = debris_mesh;
  look->colour = debris_colour;
  piece->add<BoxCollider>();  // size 1, scaled by the object
  auto* rb = piece->add<Rigidbody>();
  rb->mass = mass;
  return piece;
}

}  // namespace engine
