/*
 * Re-reads the enemy's position every frame, so the marker follows a moving target until it
 * arrives or the reference goes empty.
 */
#include "util/hint_mover.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(hint_mover) {
  c.field<&Self::enemy_player>("enemy_player");
  c.field<&Self::speed>("speed");
  c.handler<&Self::get_enemy_obj>("get_enemy_obj");
}

void hint_mover::update() {
  if (!enemy_player) {
    engine::destroy(&object());
    return;
  }
  const float dt = engine::time().delta_time();
  const engine::Vec3 target = enemy_player->position();
  // The step scales with frame time: speed 20 over 0.05 s moves 1 unit.
  object().set_position(engine::move_towards(object().position(), target, speed * dt));
  object().rotate({100 * dt, 0, 0});
  if (engine::same_point(object().position(), target)) engine::destroy(&object());
}

}  // namespace game
