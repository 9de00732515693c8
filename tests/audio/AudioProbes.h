#pragma once
// Clips made in code and a look at what a source was asked to play.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace audio_probes {

// A silent clip of the given length, told apart from others by its identity.
inline engine::AudioClip clip(const std::string& name, float seconds = 1.f) {
  constexpr int kRate = 1000;
  return engine::AudioClip::from_samples(name, kRate, 1,
                                         std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate)));
}

// The names of the one-shots still sounding, oldest first.
inline std::vector<std::string> sounding(const engine::AudioSource& s) {
  std::vector<std::string> names;
  for (const auto& shot : s.one_shots()) names.push_back(shot.clip.name());
  return names;
}

}  // namespace audio_probes
