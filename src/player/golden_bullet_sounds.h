#pragma once
// The golden bullet's fire, flight and hit sounds, on a child source that is
// detached at start so that the hit still sounds after the bullet is gone.
#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class AudioSource;
}

namespace game {

class golden_bullet_sounds : public engine::Component {
  FARSHOT_COMPONENT(golden_bullet_sounds, engine::Component)
 public:
  engine::AudioClip bullet_fire_sound, bullet_moving_sound, bullet_hit_sound;
  engine::Ref<engine::AudioSource> audio_player;

  void play_fire_sound() { play(bullet_fire_sound); }
  void play_moving_sound() { play(bullet_moving_sound); }
  void play_hit_sound();
  void set_repeating();
  void set_non_repeating();

  void start() override;

 private:
  void play(const engine::AudioClip& clip);
};

}  // namespace game
