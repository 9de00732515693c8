/*
 * Plays one click clip at full volume under either of two handler names; a toggle that was never
 * stored is not "yes", so the click is heard.
 */
#include "audio/play_fx.h"

#include "core/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(play_fx) {
  c.field<&Self::click_sound>("click_sound");
  c.handler<&Self::play_click_sound>("play_click_sound");
  c.handler<&Self::Click>("Click");
}

void play_fx::play_click_sound() {
  if (get(keys::Sound) == "yes" || !click_sound) return;
  if (auto* source = object().get<engine::AudioSource>()) source->play_one_shot(click_sound, 1);
}

}  // namespace game
