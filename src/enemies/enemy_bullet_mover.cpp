/*
 * Flies one shot from where it was created to its target and delivers its harm by messages.
 * start() settles the damage and, for a boat shot, may swap the target; update() then moves the
 * shot each frame and calls arrive() once it stands on the point. A touch on the player is handled
 * apart from that flight and does not end it. In both cases hit_from goes out before make_damage.
 */
#include "enemies/enemy_bullet_mover.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "player/player_damage_controller.h"

namespace game {

FARSHOT_REGISTER(enemy_bullet_mover) {
  c.field<&Self::target>("target");
  c.field<&Self::damage>("damage");
  c.field<&Self::is_rocket>("is_rocket");
  c.field<&Self::on_boat>("on_boat");
  c.field<&Self::player>("player");
  c.routine<&Self::destroy_after>("destroy_after");
}

namespace {
constexpr float kSpeed = 150;
constexpr float kLifetime = 5;
constexpr int kRocketArrivalDamage = 4;
constexpr float kBoatDamage = 3;
}  // namespace

// The halving is integer division: level 9 gives 4, levels up to 7 give 3, and levels from 12 on
// give 6.
float enemy_bullet_mover::bullet_damage_for_level(int level_no) {
  return static_cast<float>(std::clamp(level_no / 2, 3, 6));
}

void enemy_bullet_mover::start() {
  fired_from_ = object().position();
  player = engine::find_with_tag(tags::kPlayer);
  if (!is_rocket) damage = bullet_damage_for_level(GameManager::level_no);
  object().look_at(target);
  if (on_boat) aim_at_the_boat();
}

void enemy_bullet_mover::aim_at_the_boat() {
  auto* health = player ? player->get<player_damage_controller>() : nullptr;
  if (!health || health->pos_to_shoot_heli.empty()) return;  // no aim points: keep the shooter's target
  const auto& points = health->pos_to_shoot_heli;
  // The list is not empty here, so size - 1 is a valid index; an aim point that is gone leaves
  // target as it was.
  if (engine::Object* aim = points[engine::random().range(0, static_cast<int>(points.size()) - 1)].get())
    target = aim->position();
}

void enemy_bullet_mover::update() {
  // A shot without a target stays where it is until the timer removes it.
  if (!engine::same_point(target, engine::vec::zero)) {
    if (engine::same_point(object().position(), target)) {
      arrive();
      return;
    }
    // A 0.02 s frame moves the shot 3 units; arrival is noticed on the next update.
    object().set_position(engine::move_towards(object().position(), target, kSpeed * engine::time().delta_time()));
    object().look_at(target);
  }
  if (first_frame_) {
    first_frame_ = false;
    start_routine(destroy_after());
  }
}

void enemy_bullet_mover::arrive() {
  object().send_message("bullet_arrived", engine::Send::dont_require_receiver);
  if (is_rocket) {
    object().send_message("show_explosion");
    engine::Object* p = engine::find_with_tag(tags::kPlayer);
    // Arrival alone hurts the player only when the draw is 3, wherever the player stands.
    if (engine::random().range(1, 4) == 3 && p) {
      p->send_message("hit_from", fired_from_, engine::Send::dont_require_receiver);
      p->send_message("make_damage", kRocketArrivalDamage);
    }
  }
  engine::destroy(&object());
}

void enemy_bullet_mover::on_trigger_enter(engine::Collider& other) {
  engine::Object& touched = other.object();
  if (!touched.compare_tag(tags::kPlayer)) return;
  // Replaces the level's damage, and a rocket's own too.
  if (on_boat) damage = kBoatDamage;
  touched.send_message("hit_from", fired_from_, engine::Send::dont_require_receiver);
  touched.send_message("make_damage", damage);
  if (is_rocket) {
    object().send_message("show_explosion");
    object().send_message("Active");
  }
}

engine::Routine enemy_bullet_mover::destroy_after() {
  co_await engine::wait_seconds(kLifetime);
  engine::destroy(&object());
}

}  // namespace game
