/*
 * Registers a component's clips and sound handlers by name and holds the one routine through which
 * all of its sounds pass. The handlers, mostly inline in the header, differ in the clip and volume
 * they hand to play(), which decides whether anything is heard. The mute flag and the audio source
 * are looked up on each call, so a change to either takes effect at the next sound.
 */
#include "audio/playFX.h"

#include "audio/RandomClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(playFX) {
  c.field<&Self::click>("click");
  c.field<&Self::back_btn_sound>("back_btn_sound");
  c.field<&Self::buy_btn_sound>("buy_btn_sound");
  c.field<&Self::air_strike_sound>("air_strike_sound");
  c.field<&Self::request_air_strike>("request_air_strike");
  c.field<&Self::open_fire>("open_fire");
  c.field<&Self::mission_accomplish>("mission_accomplish");
  c.field<&Self::under_heavy_fire>("under_heavy_fire");
  c.field<&Self::play_sound>("play_sound");
  c.field<&Self::player_killed>("player_killed");
  c.field<&Self::purchase_sound>("purchase_sound");
  c.field<&Self::upgrade_sound>("upgrade_sound");
  c.field<&Self::denied_sound>("denied_sound");
  c.field<&Self::mission_failed>("mission_failed");
  c.handler<&Self::Click>("Click");
  c.handler<&Self::back_press>("back_press");
  c.handler<&Self::buy_press>("buy_press");
  c.handler<&Self::play_btn_pressed>("play_btn_pressed");
  c.handler<&Self::play_air_strike_sound>("play_air_strike_sound");
  c.handler<&Self::play_request_air_strike>("play_request_air_strike");
  c.handler<&Self::play_open_fire_sound>("play_open_fire_sound");
  c.handler<&Self::play_mission_accomplish_sound>("play_mission_accomplish_sound");
  c.handler<&Self::play_under_heavy_fire>("play_under_heavy_fire");
  c.handler<&Self::play_player_killed_sound>("play_player_killed_sound");
  c.handler<&Self::play_purchase_sound>("play_purchase_sound");
  c.handler<&Self::play_upgrade_sound>("play_upgrade_sound");
  c.handler<&Self::play_denied_sound>("play_denied_sound");
  c.handler<&Self::play_mission_failed_sound>("play_mission_failed_sound");
}

// One clip is picked from the list by random_clip() on each call; an empty pick is dropped in
// play().
void playFX::play_player_killed_sound() { play(random_clip(player_killed), 1); }

void playFX::play(const engine::AudioClip& clip, float volume) {
  // An unset clip is skipped silently, as is an object with no audio source, so a field left
  // unassigned costs just its own sound.
  if (GameManager1::isSoundMute || !clip) return;
  if (auto* source = object().get<engine::AudioSource>()) source->play_one_shot(clip, volume);
}

}  // namespace game
