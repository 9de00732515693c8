#pragma once
// The impact of a missile or rocket. On contact it hurts what it touched (or
// blasts everything around when Explosive), tells a touched vehicle tagged
// "Enemy" to explode, and a heavy impact (Damage 81 or more) tells every
// soldier where it went off; then it removes its object. With HitedActive
// false it goes off by time instead, TimeActive seconds after it was fired.
//
// One impact blasts once: contacts later in the same physics step, and the
// enemy rocket's "Active" after its own "show_explosion", neither blast nor
// show the effect again.
#include "engine/scene/ClassBuilder.h"
#include "player/DamageBase.h"

namespace engine {
class Object;
struct Contact;
}  // namespace engine

namespace game {

class Damage : public DamageBase {
  FARSHOT_COMPONENT(Damage, DamageBase)
 public:
  bool Explosive = false;
  float ExplosionRadius = 20;
  float ExplosionForce = 1000;
  bool HitedActive = true;
  float TimeActive = 0;
  float timetemp = 0;

  // Soldiers take "explode" from impacts of at least this much.
  static constexpr int kHeavyImpact = 81;

  void start() override;
  void update() override;
  void on_collision_enter(const engine::Contact& contact) override;

  void Active();
  void show_explosion();

 private:
  int amount() const { return DamageBase::Damage; }
  void explode_area();
  void hurt(engine::Object& other);
  void show_effect();
  bool blasted_ = false;
  bool effect_shown_ = false;
};

}  // namespace game
