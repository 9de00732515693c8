/*
 * Drains a float health pool with damage_is(); reaching exactly zero already destroys the object,
 * so two hits of 50 suffice.
 */
#include "enemies/enemy_damage_manager.h"

#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(enemy_damage_manager) {
  c.field<&Self::total_health>("total_health");
  c.handler<&Self::damage_is>("damage_is");
}

void enemy_damage_manager::damage_is(float d) {
  total_health -= d;
  if (total_health <= 0) engine::destroy(&object());
}

}  // namespace game
