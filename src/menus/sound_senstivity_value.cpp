/*
 * Ties the shared volume slider logic to the effects setting: its stored key, its default writer
 * and the shared effects volume.
 */
#include "menus/sound_senstivity_value.h"

#include "core/DefaultWriters.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(sound_senstivity_value) {}

volume_slider_base::Volume sound_senstivity_value::volume() const {
  return {keys::sound_value, defaults::sound_slider, GameManager1::sound_volume};
}

}  // namespace game
