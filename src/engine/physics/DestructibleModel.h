#pragma once
// A model that shatters once it has taken enough damage: its box (size and
// center, in its object's space) is cut into pieces × pieces × pieces debris
// objects (DebrisPiece, BoxCollider, Rigidbody) that fly away from the blast
// point and are removed debris_lifetime game seconds later. The pieces are
// scene roots, so removing the model's object right after leaves them be.
//
//   heli->get<DestructibleModel>()->apply_damage(d, hit_point, 8);
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {

class DestructibleModel : public Component {
  FARSHOT_COMPONENT(DestructibleModel, Component)
 public:
  float health = 100;  // damage taken before it shatters
  Vec3 size{1.f};
  Vec3 center{0.f};
  int pieces = 3;             // per axis, 1..6
  float debris_mass = 20;     // kilograms, all pieces together
  float debris_lifetime = 4;  // seconds
  float blast_radius = 0;     // 0: twice the model's largest side
  float upwards_modifier = 0.5f;
  std::string debris_mesh = "box";
  Color debris_colour{0.35f, 0.35f, 0.33f, 1};
  // Hidden when it shatters; empty: this object is deactivated.
  Ref<Object> intact_model;

  // Takes the damage; past health it shatters with the push at point (the
  // impulse, newton-seconds, a piece at the point would get; less farther
  // away). True when this call shattered it; nothing happens once shattered.
  bool apply_damage(float amount, const Vec3& point, float force);
  // "apply_damage" by named message: the blast at the model's centre.
  void damage(float amount);
  bool shattered() const { return shattered_; }
  // The debris of the last shattering (those not yet removed).
  std::vector<Object*> debris() const;

 private:
  void shatter(const Vec3& point, float force);
  Object* make_piece(const Vec3& local_center, const Vec3& local_size, float mass);

  std::vector<Ref<Object>> debris_;
  float damage_taken_ = 0;
  bool shattered_ = false;
};

}  // namespace engine
