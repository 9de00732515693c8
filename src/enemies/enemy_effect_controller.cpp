/*
 * Stages the kill in two steps. start_the_effect() sets the scene at once, then a routine polls
 * the fade every frame and sends the closing messages when it is complete. Player, look control
 * and fade are looked up in start(), and each may be absent, in which case its part is skipped.
 */
#include "enemies/enemy_effect_controller.h"

#include "core/Tags.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/MouseLook.h"
#include "util/curve_fadeout_image.h"

namespace game {

FARSHOT_REGISTER(enemy_effect_controller) {
  c.field<&Self::fade_in_object>("fade_in_object");
  c.field<&Self::player_obj>("player_obj");
  c.field<&Self::enemy_anim>("enemy_anim");
  c.handler<&Self::start_the_effect>("start_the_effect");
  c.routine<&Self::Wait_for_effect_disable>("Wait_for_effect_disable");
}

void enemy_effect_controller::start() {
  player_obj = engine::find_with_tag(tags::kPlayer);
  touch_script = player_obj ? player_obj->get<MouseLook>() : nullptr;
  fade_inout_script = fade_in_object ? fade_in_object->get<curve_fadeout_image>() : nullptr;
}

void enemy_effect_controller::start_the_effect(engine::Animation* enemy) {
  // Without an enemy nothing may begin, or the game would slow down for no kill.
  if (!enemy) return;
  enemy_anim = enemy;
  if (fade_in_object) fade_in_object->set_active(true);
  if (player_obj) {
    engine::Vec3 to = enemy->object().position() - player_obj->position();
    // Skipped when both stand on the same point, where there is no direction to normalise.
    if (glm::length(to) > 1e-5f) player_obj->set_rotation(engine::look_rotation(glm::normalize(to)));
  }
  if (touch_script) touch_script->set_enabled(false);
  // Scaled time runs at a fifth: one game second lasts five real ones.
  engine::time().set_time_scale(0.2f);
  start_routine(Wait_for_effect_disable());
}

// Without a fade there is nothing to wait for.
bool enemy_effect_controller::fade_done() const {
  if (!fade_inout_script) return true;
  return fade_inout_script->incrementStep >= 1;
}

engine::Routine enemy_effect_controller::Wait_for_effect_disable() {
  while (!fade_done()) co_await engine::next_frame();
  // The enemy may be gone by the end of the fade; the gun is hidden all the same.
  if (enemy_anim)
    enemy_anim->object().root()->send_message("start_killing_player", engine::Send::dont_require_receiver);
  if (player_obj) player_obj->send_message("hide_gun");
}

}  // namespace game
