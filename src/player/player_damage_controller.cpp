/*
 * Adds up the damage the player takes and turns each landed hit into a screen flash, a HUD update
 * and a timed protection window. make_damage is the gate: can_damage and is_player_dead decide
 * whether a hit counts, and healed reopens the gate after healed_time. In between, update fades
 * the overlay. kill_the_player runs a scripted death that also ends in make_damage, so death is
 * settled in the same place.
 */
#include "player/player_damage_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/base/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenTexture.h"
#include "mission/GameManager.h"
#include "mission/array_start_pos.h"

namespace game {

FARSHOT_REGISTER(player_damage_controller) {
  c.field<&Self::overall_damage>("overall_damage");
  c.field<&Self::damage_shower_texture>("damage_shower_texture");
  c.field<&Self::scraths>("scraths");
  c.field<&Self::ingame_panel>("ingame_panel");
  c.field<&Self::ragdol_player>("ragdol_player");
  c.field<&Self::pos_to_shoot_heli>("pos_to_shoot_heli");
  c.field<&Self::hit_direction>("hit_direction");
  c.handler<&Self::hit_from>("hit_from");
  c.handler<&Self::make_damage>("make_damage");
  c.handler<&Self::use_medic_kit>("use_medic_kit");
  c.handler<&Self::kill_the_player>("kill_the_player");
  c.handler<&Self::show_damage>("show_damage");
  c.routine<&Self::healed>("healed");
  c.routine<&Self::active_ragdol_player>("active_ragdol_player");
}

void player_damage_controller::start() {
  can_damage = true;
  if (auto* overlay = damage_shower_texture.get()) {
    show_overlay(false);
    // The overlay's own colour is kept because later resets write all four channels and are meant
    // to change only the alpha.
    r = overlay->color.r;
    g = overlay->color.g;
    b = overlay->color.b;
  }
  gui_obj = engine::find_with_tag(tags::kInGameGui);
  level_no = GameManager::level_no;
  // Later levels shorten the protection: level 4 gives 1.0 s, and from level 18 on it stays at 0.3
  // s.
  healed_time = std::clamp(1.2f - 0.05f * static_cast<float>(level_no), 0.3f, 1.2f);
  show_damage();
}

// The overlay covers the screen as it is now: the window may have been resized.
void player_damage_controller::show_overlay(bool shown) {
  auto* overlay = damage_shower_texture.get();
  if (!overlay) return;
  if (shown) {
    overlay->position = {0, 0};
    overlay->pixel_inset = {0, 0, static_cast<float>(engine::screen::width()),
                            static_cast<float>(engine::screen::height())};
  }
  overlay->set_enabled(shown);
}

// A hit of 10 gives 0.5; from 24 upwards the result stays at 0.85.
float player_damage_controller::flash_alpha(float damage) { return std::clamp(0.25f + damage / 40, 0.25f, 0.85f); }

void player_damage_controller::hit_from(engine::Vec3 origin) {
  origin_ = origin;
  has_origin_ = true;
}

void player_damage_controller::reset_overlay_colour(float alpha) {
  if (auto* overlay = damage_shower_texture.get()) overlay->color = {r, g, b, alpha};
}

void player_damage_controller::make_damage(float damage) {
  // Taken before any return, so the origin of a dropped hit can't be shown for a later one.
  const bool has_origin = std::exchange(has_origin_, false);
  if (damage >= 12) {
    // A heavy hit always lands, and its own protection window starts afresh.
    if (healed_routine_) stop_routine(healed_routine_);
    healed_routine_ = 0;
    can_damage = true;
    show_overlay(false);
    reset_overlay_colour(1);
  }
  // A hit under 12 inside the window is dropped entirely: no damage, no flash, no new window.
  if (!can_damage || is_player_dead) return;
  announce("player_hit");
  can_damage = false;
  overall_damage += damage;
  if (overall_damage >= 100) {
    is_player_dead = true;
    show_overlay(false);
    if (engine::Object* gui = engine::find_with_tag(tags::kInGameGui)) gui->send_message("player_dead");
    if (engine::Object* cam = main_camera_object())
      cam->send_message("play_player_killed_sound", {}, engine::Send::dont_require_receiver);
  }
  show_overlay(true);
  reset_overlay_colour(flash_alpha(damage));
  if (has_origin && hit_direction) hit_direction->send_message("show_hit_from", origin_);
  show_damage();
  // The handle is kept so that a heavy hit can stop this wait; otherwise the old wait would end
  // the new window early.
  healed_routine_ = start_routine(healed());
}

engine::Routine player_damage_controller::healed() {
  co_await engine::wait_seconds(healed_time);
  healed_routine_ = 0;
  can_damage = true;
  show_overlay(false);
  reset_overlay_colour(1);
}

void player_damage_controller::update() {
  auto* overlay = damage_shower_texture.get();
  if (!overlay) return;
  if (engine::time().time_scale() < 0.1f) {
    if (overlay->color.a > 0) reset_overlay_colour(0);
  } else if (!can_damage && !is_player_dead) {
    // Each frame takes away 5% of the alpha that is left: 0.5 becomes 0.475.
    overlay->color.a += (0 - overlay->color.a) * 0.05f;
  }
}

void player_damage_controller::use_medic_kit() {
  overall_damage = 0;
  show_damage();
}

void player_damage_controller::show_damage() {
  // The fraction is cut off: 99.6 is sent as 99, and the player is still alive.
  if (engine::Object* gui = gui_obj.get()) gui->send_message("health_changes", static_cast<int>(overall_damage));
}

void player_damage_controller::kill_the_player() {
  if (scraths) scraths->set_active(true);
  if (ingame_panel) ingame_panel->set_active(false);
  start_routine(active_ragdol_player());
}

engine::Routine player_damage_controller::active_ragdol_player() {
  co_await engine::wait_seconds(0.25f);
  engine::Object* env = engine::find_with_tag(tags::kEnv);
  auto* points = env ? env->get<array_start_pos>() : nullptr;
  engine::Object* at = points ? points->player_start_pos.get() : nullptr;
  if (ragdol_player && at) engine::instantiate(ragdol_player, at->position(), object().rotation());
  co_await engine::wait_seconds(1.2f);
  // Far above both 12 and 100, so it passes a running protection window and is fatal from any
  // health, 1.45 s after kill_the_player.
  make_damage(1000);
}

}  // namespace game
