#pragma once
// Keeps its object's audio source at the stored music volume (isMusic) or
// sound volume, on creation, on start and every frame, and publishes that
// volume in GameManager1. Anything else that sets the source's volume lasts
// until the next frame.
#include "engine/scene/ClassBuilder.h"

namespace game {

class AudioPause : public engine::Component {
  FARSHOT_COMPONENT(AudioPause, engine::Component)
 public:
  bool isMusic = false;

  void awake() override { follow(); }
  void start() override { follow(); }
  void update() override { follow(); }

 private:
  void follow();
};

}  // namespace game
