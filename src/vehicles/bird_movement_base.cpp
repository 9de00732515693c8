/*
 * Steers the ride around its waypoints one target at a time. start collects the path and calls
 * next_pt, which picks a target and copies that point's speed and arrival flags. update turns
 * heading_ toward the target and moves along it until arrived acts on the copied flags and calls
 * next_pt again. is_moving links the two halves: update does nothing while it is false.
 */
#include "vehicles/bird_movement_base.h"

#include "core/Tags.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/tutorial.h"
#include "player/golden_effect_controller.h"
#include "vehicles/heli_movement.h"
#include "vehicles/speed_giver.h"

namespace game {

FARSHOT_REGISTER(bird_movement_base) {
  c.field<&Self::way_points>("way_points");
  c.field<&Self::rand_pt>("rand_pt");
  c.field<&Self::current_pt>("current_pt");
  c.field<&Self::current_target>("current_target");
  c.field<&Self::is_moving>("is_moving");
  c.field<&Self::chasing_speed>("chasing_speed");
  c.field<&Self::damping>("damping");
  c.field<&Self::frame_counter>("frame_counter");
  c.field<&Self::slow_speed>("slow_speed");
  c.field<&Self::increase_speed_bool>("increase_speed_bool");
  c.field<&Self::can_alert_local>("can_alert_local");
  c.field<&Self::can_fail_level_local>("can_fail_level_local");
  c.handler<&Self::increase_speed>("increase_speed");
  c.handler<&Self::next_pt>("next_pt");
}

void bird_movement_base::start() {
  heading_ = object().rotation();
  way_points = heli_movement::path_below(container_tag());
  if (way_points.empty()) {
    engine::log::info("heli_wandering_pos Container Could not found");
    return;
  }
  next_pt();
}

void bird_movement_base::next_pt() {
  const int count = static_cast<int>(way_points.size());
  if (count < 2) return;  // the container alone: nowhere to go
  // Wraps to 1 because entry 0 is the container: with four entries the order is 1, 2, 3, 1.
  if (++rand_pt >= count) rand_pt = 1;
  current_pt = rand_pt;
  engine::Object* point = way_points[current_pt].get();
  if (point) current_target = point->position();
  is_moving = true;

  engine::Object* env = engine::find_with_tag(tags::kEnv);
  if (!env) {
    engine::log::info("Bird_Movement_1 ::: Not able to get env");
    return;
  }
  if (shows_enemy_at_every_point()) env->send_message("show_enemy");
  // A waypoint without a speed_giver, or one that is gone, takes the default values: speed 5 and
  // no flags.
  const speed_giver fallback;
  const speed_giver* g = point ? point->get<speed_giver>() : nullptr;
  if (!g) g = &fallback;
  slow_speed = g->interjection_point;
  // Decided on setting out for the point, not on reaching it. During a boost an ordinary point of
  // speed 5 leaves chasing_speed at 10; an interjection point of speed 5 ends the boost and drops
  // it to 5.
  if (!slow_speed && increase_speed_bool) {
    // The boost goes on past ordinary waypoints.
  } else if (slow_speed && increase_speed_bool) {
    env->send_message("show_enemy");
    slow_speed = false;
    increase_speed_bool = false;
    chasing_speed = g->speed;
  } else {
    chasing_speed = g->speed;
  }
  can_alert_local = g->can_alert;
  can_fail_level_local = g->can_fail_level;
}

void bird_movement_base::increase_speed() {
  chasing_speed = kBoostSpeed;
  increase_speed_bool = true;
}

void bird_movement_base::update() {
  if (golden_effect_controller::is_golden_bullet || tutorial::is_tut_running || !is_moving) return;
  const float dt = engine::time().delta_time();
  const engine::Vec3 here = object().position();
  const engine::Vec3 to = current_target - here;
  // Looking along a vector of almost no length has no defined direction, so the old heading stays.
  if (glm::length(to) > engine::kPointEpsilon)
    heading_ = engine::slerp(heading_, engine::look_rotation(to), dt * damping);
  object().set_position(here + heading_ * engine::vec::forward * (chasing_speed * dt));

  const float left = engine::distance(object().position(), current_target);
  // The arrival radius is tested on every fifth frame; in between, only standing on the target
  // itself counts.
  if (++frame_counter >= 5) {
    frame_counter = 0;
    if (left <= kArrival) arrived(true);
  } else if (engine::same_point(object().position(), current_target)) {
    arrived(false);
  }
}

void bird_movement_base::arrived(bool with_effects) {
  is_moving = false;
  if (with_effects) {
    if (can_fail_level_local)
      if (engine::Object* hud = engine::find_with_tag(tags::kInGameGui)) hud->send_message("game_lost_called");
    if (can_alert_local)
      for (engine::Object* soldier : engine::find_all_with_tag(tags::kEnemySoldier))
        soldier->send_message("start_action");
  }
  // Comes last, since next_pt overwrites the two flags read above with those of the following
  // point.
  next_pt();
}

}  // namespace game
