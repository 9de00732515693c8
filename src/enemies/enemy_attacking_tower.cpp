/*
 * Lets a soldier shoot first from where it stands, then move between shoot points if it has them.
 * After each burst and again after each crouch, next_shoot_point decides between a run and another
 * burst on the spot. A run ends in the base class's update, which starts the next burst on
 * arrival.
 */
#include "enemies/enemy_attacking_tower.h"

#include "engine/base/Random.h"

namespace game {

namespace sa = soldier_anim;

FARSHOT_REGISTER(enemy_attacking_tower) {
  c.field<&Self::shoot_point>("shoot_point");
  c.field<&Self::shoot_pos_int>("shoot_pos_int");
  c.handler<&Self::my_spawn_id>("my_spawn_id");
}

void enemy_attacking_tower::start() {
  find_targets();
  start_attack();
}

int enemy_attacking_tower::draw_max_shooting() const { return engine::random().range(2, 4); }

// Null for an index out of range as well as for an empty entry; crouch_over then keeps the soldier
// in place.
engine::Object* enemy_attacking_tower::next_shoot_point() const {
  if (shoot_pos_int < 0 || shoot_pos_int >= static_cast<int>(shoot_point.size())) return nullptr;
  return shoot_point[shoot_pos_int].get();
}

void enemy_attacking_tower::request_for_next_attacking_pos() {
  if (shoot_point.empty()) return;
  target_transform = next_shoot_point();
  // During the run the index already names the following point; with two points it goes 0, 1, 0.
  if (++shoot_pos_int >= static_cast<int>(shoot_point.size())) shoot_pos_int = 0;
  move_to_next_pos();
}

void enemy_attacking_tower::start_running() {
  set_bool(sa::running, true);
  set_bool(sa::hide, false);
  set_float(sa::rand_running, 0);
}

void enemy_attacking_tower::burst_over() {
  set_bool(sa::shoot, false);
  if (next_shoot_point())
    set_bool(sa::hide, false);
  else
    set_bool(sa::one_farme, true);
  wait = false;
  set_bool(sa::attack, false);
  follow(state(1));
}

void enemy_attacking_tower::crouch_over() {
  if (next_shoot_point()) {
    request_for_next_attacking_pos();  // the burst starts on arrival
    return;
  }
  start_attack();
  set_bool(sa::one_farme, true);
}

}  // namespace game
