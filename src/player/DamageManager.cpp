/*
 * Counts hits down to a single death: ApplyDamage plays a sound, lowers HP and hands over to Dead,
 * which leaves the wreck and destroys the object.
 */
#include "player/DamageManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(DamageManager) {
  c.field<&Self::parent>("parent");
  c.field<&Self::HitSound>("HitSound");
  c.field<&Self::Effect>("Effect");
  c.field<&Self::HP>("HP");
  c.handler<&Self::ApplyDamage>("ApplyDamage");
  c.handler<&Self::Dead>("Dead");
}

void DamageManager::start() {
  if (!parent) parent = engine::world().find_object("parent");
}

void DamageManager::ApplyDamage(int amount) {
  // Two blasts in one frame must not leave two wrecks: the first death counts.
  if (HP < 0 || object().destroy_pending()) return;
  if (!HitSound.empty()) {
    // With three sounds the draw is bounded by 0 and 2, so the index stays inside the list.
    const auto& clip = HitSound[engine::random().range(0, static_cast<int>(HitSound.size()) - 1)];
    if (clip) engine::AudioSource::play_clip_at_point(clip, object().position());
  }
  HP -= amount;
  // HP is a whole number, so this is reached at 0: 20 damage on 20 HP kills.
  if (HP < 1) Dead();
}

void DamageManager::Dead() {
  if (object().destroy_pending()) return;
  if (Effect) {
    engine::Object* wreck = engine::instantiate(Effect, object().position(), object().rotation());
    if (engine::Object* p = parent.get()) wreck->set_parent(p);
  }
  engine::destroy(&object());
}

}  // namespace game
