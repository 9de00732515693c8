/*
 * Ties the shared volume slider logic to the music setting: its stored key, its default writer and
 * the shared music volume.
 */
#include "menus/music_senstivity_value.h"

#include "core/DefaultWriters.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(music_senstivity_value) {}

volume_slider_base::Volume music_senstivity_value::volume() const {
  return {keys::music_value, defaults::music_slider, GameManager1::music_volume};
}

}  // namespace game
