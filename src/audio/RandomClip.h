#pragma once
// A uniformly chosen clip of a scene-set list; an empty clip when the list is
// empty, so that callers simply play nothing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"

namespace game {

inline engine::AudioClip random_clip(const std::vector<engine::AudioClip>& clips) {
  if (clips.empty()) return {};
  return clips[engine::random().range(0, static_cast<int>(clips.size()) - 1)];
}

}  // namespace game
