#pragma once
// The mission's music (tag "ingame_music"): plays its source's clip from the
// start and switches between the calm and the battle track on "change_music".
// The source stays muted while GameManager1::isMusicMute is set.
#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class AudioSource;
}

namespace game {

class ingame_music : public engine::Component {
  FARSHOT_COMPONENT(ingame_music, engine::Component)
 public:
  engine::AudioClip clip1;  // calm
  engine::AudioClip clip2;  // battle

  // 1 restarts the calm track, any other value the battle track, from their
  // beginning even when that track already plays.
  void change_music(int i);

  void start() override;
  void update() override;

 private:
  engine::AudioSource* source() const;
};

}  // namespace game
