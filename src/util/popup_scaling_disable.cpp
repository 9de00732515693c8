/*
 * Shares the inherited `once` between the halfway showing and the sound mark, so whichever comes
 * first shuts out the other.
 */
#include "util/popup_scaling_disable.h"

#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(popup_scaling_disable) {
  c.field<&Self::instantiate_x_pos>("instantiate_x_pos");
  c.field<&Self::instantiate_y_pos>("instantiate_y_pos");
}

void popup_scaling_disable::update() {
  if (incrementStep >= 1) return;
  // Runs before the halfway test, so a sound-driven jump from 0.2 to 0.6 still takes the sound
  // mark.
  step_frame();
  if (incrementStep >= 0.5f && !once) {
    once = true;
    show_next(true);
  }
}

void popup_scaling_disable::at_sound_mark() {
  if (once) return;
  once = true;
  if (sound_end_effect)
    engine::instantiate(sound_end_effect, {instantiate_x_pos, instantiate_y_pos, instantiate_z_pos},
                        engine::identity_rotation());
}

}  // namespace game
