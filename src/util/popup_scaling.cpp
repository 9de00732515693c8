/*
 * Advances the shared growth each frame and reveals the follow-up objects in the same frame that
 * incrementStep reaches 1.
 */
#include "util/popup_scaling.h"

#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(popup_scaling) {}

void popup_scaling::update() {
  if (incrementStep < 1) step_frame();
  if (incrementStep >= 1 && !once) {
    once = true;
    show_next(true);
  }
}

void popup_scaling::at_sound_mark() {
  if (sound_player && !sound_muted()) sound_player->play_one_shot(hit_sound, 1);
  const engine::Vec3 p = object().position();
  engine::instantiate(sound_end_effect, {p.x, p.y, instantiate_z_pos}, engine::identity_rotation());
  // Clearing this also makes step_frame advance by `speed` from the next frame.
  is_sound_depended = false;  // the mark is passed once per pop-up
}

}  // namespace game
