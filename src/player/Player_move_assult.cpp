/*
 * Moves the player along a list of points, one leg for each move_to_next_point(). That call raises
 * start_moving and sets the gun running; update() then steps toward the point each frame, stops
 * the gun's run once when near, and calls arrive() at the point itself. arrive() lowers
 * start_moving, so nothing moves until the next call.
 */
#include "player/Player_move_assult.h"

#include "core/Tags.h"
#include "enemies/enemy_weapon_controller.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/Gun.h"
#include "player/MouseLook.h"
#include "vehicles/heli_movement.h"
#include "vehicles/speed_giver.h"

namespace game {

FARSHOT_REGISTER(Player_move_assult) {
  c.field<&Self::move_points>("move_points");
  c.field<&Self::current_point>("current_point");
  c.field<&Self::start_moving>("start_moving");
  c.field<&Self::gun>("gun");
  c.handler<&Self::move_to_next_point>("move_to_next_point");
}

namespace {
Gun* gun_in_hand() {
  engine::Object* o = engine::find_with_tag(tags::kGun);
  return o ? o->get<Gun>() : nullptr;
}
}  // namespace

void Player_move_assult::start() {
  if (engine::find_with_tag(tags::kPlayerMovePoints)) {
    move_points = heli_movement::path_below(tags::kPlayerMovePoints);
    move_to_next_point();
  }
  // Needed when no leg has started: move_to_next_point() looks up the gun only after it has found
  // a next point.
  gun = gun_in_hand();
}

void Player_move_assult::move_to_next_point() {
  // With 3 entries a call at index 1 starts the last leg and a call at index 2 does nothing. An
  // empty list stops here too, as 0 + 1 >= 0.
  if (current_point + 1 >= static_cast<int>(move_points.size())) return;  // no next point
  start_moving = true;
  gun_ready_ = false;
  ++current_point;
  gun = gun_in_hand();
  if (Gun* g = gun.get()) g->run();
}

void Player_move_assult::update() {
  if (!start_moving) return;
  engine::Object* point = move_points[current_point].get();
  if (!point) {
    start_moving = false;
    return;
  }
  const engine::Vec3 to = point->position();
  object().set_position(engine::move_towards(object().position(), to, kSpeed * engine::time().delta_time()));
  // The flag keeps stop() to one call a leg. A leg shorter than kReadyDistance readies the gun on
  // its first frame.
  if (!gun_ready_ && engine::distance(object().position(), to) <= kReadyDistance) {
    gun_ready_ = true;
    if (Gun* g = gun.get()) g->stop();
  }
  if (engine::same_point(object().position(), to)) arrive(*point);
}

void Player_move_assult::arrive(engine::Object& point) {
  if (auto* limits = point.get<speed_giver>())
    if (auto* look = object().get<MouseLook>()) look->new_limits_set({limits->limits.x, limits->limits.y, 0});
  if (Gun* g = gun.get()) g->active_panel();
  // Every vehicle gun aims at the player's new place.
  for (engine::Object* vehicle : engine::find_all_with_tag(tags::kEnemy))
    for (auto* weapon : vehicle->get_all_in_children<enemy_weapon_controller>()) weapon->get_player_pos();
  start_moving = false;
}

}  // namespace game
