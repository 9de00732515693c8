#pragma once
// An ejected shell casing: clinks once when it lands, pitched with the time scale.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class AudioSource;
}

namespace game {

class ShellDrop : public engine::Component {
  FARSHOT_COMPONENT(ShellDrop, engine::Component)
 public:
  engine::Ref<engine::AudioSource> audiosource;
  engine::Template ParticleHit;
  std::vector<engine::AudioClip> Sounds;

  void start() override;
  void update() override;
  void on_collision_enter(const engine::Contact& contact) override;
};

}  // namespace game
