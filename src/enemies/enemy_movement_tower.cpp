/*
 * Answers the alarm by enabling enemy_attacking_tower, either at once or after a run kept apart
 * from the base walk. For the run, alarm sets move, update then steps toward pos_to_shoot each
 * frame, and coming within 5 of it enables the attack and disables this component.
 */
#include "enemies/enemy_movement_tower.h"

#include "enemies/enemy_attacking_tower.h"
#include "engine/scene/Time.h"

namespace game {

namespace sa = soldier_anim;

FARSHOT_REGISTER(enemy_movement_tower) {
  c.field<&Self::pos_to_shoot>("pos_to_shoot");
  c.field<&Self::move>("move");
  c.field<&Self::is_para>("is_para");
  c.field<&Self::step>("step");
}

namespace {
constexpr float kAtShootPoint = 5;
}

void enemy_movement_tower::awake() { object().set_parent(nullptr, true); }

void enemy_movement_tower::start() {
  // Without is_para the soldier raises its own alarm here; with it, the soldier waits for the
  // message.
  if (!is_para) start_action();
}

void enemy_movement_tower::update() {
  // The run to the shoot point goes on while a golden bullet flies.
  if (pos_to_shoot && move) run_to_shoot_point();
  step = speed * engine::time().delta_time();
  frame_work(step);
}

void enemy_movement_tower::run_to_shoot_point() {
  step = speed * engine::time().delta_time();
  if (walk_towards(pos_to_shoot->position(), step) >= kAtShootPoint) return;
  if (auto* attacking = object().get<enemy_attacking_tower>()) attacking->set_enabled(true);
  set_enabled(false);
  move = false;
}

void enemy_movement_tower::alarm() {
  stop_walking_with_alert();
  set_bool(sa::being_hit, false);
  auto* attacking = object().get<enemy_attacking_tower>();
  if (!attacking) return;
  if (!pos_to_shoot) {
    attacking->set_enabled(true);
  } else {
    set_bool(sa::running, true);
    move = true;
  }
  // Copied in both cases, so the id is already in place when a run ends and enables the attack.
  attacking->my_spawn_id_is = my_spawn_id_is;
}

void enemy_movement_tower::reaction_done() { hand_over_to_attacking_tower(); }

}  // namespace game
