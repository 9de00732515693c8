/*
 * Sends the three sounds through one play method, which needs a source, a clip and both sound
 * settings in favour. The looping switches act on the same source, which is released after the
 * hit.
 */
#include "player/golden_bullet_sounds.h"

#include "core/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "player/bullet_manager.h"

namespace game {

FARSHOT_REGISTER(golden_bullet_sounds) {
  c.field<&Self::bullet_fire_sound>("bullet_fire_sound");
  c.field<&Self::bullet_moving_sound>("bullet_moving_sound");
  c.field<&Self::bullet_hit_sound>("bullet_hit_sound");
  c.field<&Self::audio_player>("audio_player");
  c.handler<&Self::play_fire_sound>("play_fire_sound");
  c.handler<&Self::play_moving_sound>("play_moving_sound");
  c.handler<&Self::play_hit_sound>("play_hit_sound");
  c.handler<&Self::set_repeating>("set_repeating");
  c.handler<&Self::set_non_repeating>("set_non_repeating");
}

namespace {
// "Sound" = "yes" means the player muted the sounds.
bool sounds_allowed() { return bullet_manager::Instance()->is_sound_on && get(keys::Sound) != "yes"; }
}  // namespace

void golden_bullet_sounds::start() {
  // Passing true keeps the source's world placement as it leaves its parent.
  if (audio_player) audio_player->object().set_parent(nullptr, true);
}

void golden_bullet_sounds::play(const engine::AudioClip& clip) {
  if (audio_player && clip && sounds_allowed()) audio_player->play_one_shot(clip, 1);
}

void golden_bullet_sounds::play_hit_sound() {
  // Has to come before the hit sound, since stopping the source afterwards could cut that sound
  // off.
  set_non_repeating();
  play(bullet_hit_sound);
  // Once detached, the source no longer goes away with the bullet, so it is removed here, half a
  // second later.
  if (audio_player) engine::destroy(&audio_player->object(), 0.5f);
}

void golden_bullet_sounds::set_non_repeating() {
  // Falls back to a source on this very object when none is assigned.
  if (!audio_player) audio_player = object().get<engine::AudioSource>();
  if (!audio_player) return;
  if (audio_player->is_playing()) {
    audio_player->clip = {};
    audio_player->stop();
  }
  audio_player->loop = false;
}

void golden_bullet_sounds::set_repeating() {
  if (audio_player) audio_player->loop = true;
}

}  // namespace game
