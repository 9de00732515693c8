/*
 * Answers a collision with a random clip and a hit effect that is removed after 3 seconds, while
 * update() keeps the source's pitch at the time scale.
 */
#include "player/ShellDrop.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(ShellDrop) {
  c.field<&Self::ParticleHit>("ParticleHit");
  c.field<&Self::Sounds>("Sounds");
}

void ShellDrop::start() {
  // A casing without clips looks up no source, so update() leaves the pitch alone.
  if (!Sounds.empty()) audiosource = object().get<engine::AudioSource>();
}

void ShellDrop::update() {
  if (audiosource) audiosource->pitch = engine::time().time_scale();
}

void ShellDrop::on_collision_enter(const engine::Contact&) {
  if (audiosource && !Sounds.empty())
    audiosource->play_one_shot(Sounds[engine::random().range(0, static_cast<int>(Sounds.size()) - 1)]);
  if (engine::Object* hit = engine::instantiate(ParticleHit, object().position(), object().rotation()))
    engine::destroy(hit, 3);
}

}  // namespace game
