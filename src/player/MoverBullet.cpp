/*
 * Starts the removal timer on waking; then each physics step either sets the body's velocity along
 * the object's forward or, for a pushed projectile, turns the object to face the way the body
 * moves.
 */
#include "player/MoverBullet.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(MoverBullet) {
  c.field<&Self::Lifetime>("Lifetime");
  c.field<&Self::Speed>("Speed");
  c.field<&Self::SpeedMax>("SpeedMax");
  c.field<&Self::SpeedMult>("SpeedMult");
}

void MoverBullet::awake() { engine::destroy(&object(), static_cast<float>(Lifetime)); }

void MoverBullet::fixed_update() {
  auto* body = object().get<engine::Rigidbody>();
  if (!body) return;
  if (RigidbodyProjectile) {
    const engine::Vec3 v = body->velocity();
    // A body at rest gives no direction to look along, so the last rotation stays.
    if (!engine::same_point(v, engine::vec::zero)) object().set_rotation(engine::look_rotation(v));
  } else {
    body->set_velocity(object().forward() * Speed);
  }
  if (Speed < SpeedMax) Speed += SpeedMult * engine::time().delta_time();
}

}  // namespace game
