#pragma once
// A click player that obeys the stored "Sound" toggle ("yes" = muted) rather
// than the run's mute flag.
#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class play_fx : public engine::Component {
  FARSHOT_COMPONENT(play_fx, engine::Component)
 public:
  engine::AudioClip click_sound;

  void play_click_sound();
  void Click() { play_click_sound(); }
};

}  // namespace game
