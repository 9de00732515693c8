/*
 * Each setter stores the choice as "yes" or "no" and then mirrors it in the static flag.
 */
#include "menus/GameManager1.h"

#include "core/PrefKeys.h"

namespace game {

FARSHOT_REGISTER(GameManager1) {}

void GameManager1::set_music_mute(bool mute) {
  set(keys::Music, mute ? "yes" : "no");
  isMusicMute = mute;
}

void GameManager1::set_sound_mute(bool mute) {
  set(keys::Sound, mute ? "yes" : "no");
  isSoundMute = mute;
}

}  // namespace game
