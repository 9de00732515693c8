/*
 * Registers the fields that launchers and projectiles share and gives both the test of how far
 * ahead a target lies.
 */
#include "player/WeaponBase.h"

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(WeaponBase) {
  c.field<&Self::Owner>("Owner");
  c.field<&Self::Target>("Target");
  c.field<&Self::TargetTag>("TargetTag");
  c.field<&Self::RigidbodyProjectile>("RigidbodyProjectile");
  c.field<&Self::TorqueSpeedAxis>("TorqueSpeedAxis");
  c.field<&Self::TorqueObject>("TorqueObject");
}

// 1 is straight ahead, 0.5 is 60 degrees off, 0 is square to the side and below 0 is behind.
float WeaponBase::facing(const engine::Object& o) const {
  const engine::Vec3 dir = engine::normalized(o.position() - object().position());
  return glm::dot(dir, object().forward());
}

}  // namespace game
