#include "audio/AudioPause.h"

#include "core/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(AudioPause) { c.field<&Self::isMusic>("isMusic"); }

namespace {
// A volume the boot scene has not written yet (a mission opened directly)
// plays at the boot's first-run default rather than at 0.
float stored_volume(const Key<float>& key) { return has(key.name) ? get(key) : 1.f; }
}  // namespace

void AudioPause::follow() {
  const float volume = stored_volume(isMusic ? keys::music_value : keys::sound_value);
  (isMusic ? GameManager1::music_volume : GameManager1::sound_volume) = volume;
  if (auto* source = object().get<engine::AudioSource>()) source->volume = volume;
}

}  // namespace game
