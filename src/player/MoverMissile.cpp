#include "player/MoverMissile.h"

#include <limits>

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/Damage.h"

namespace game {

FARSHOT_REGISTER(MoverMissile) {
  c.field<&Self::Damping>("Damping");
  c.field<&Self::Speed>("Speed");
  c.field<&Self::SpeedMax>("SpeedMax");
  c.field<&Self::SpeedMult>("SpeedMult");
  c.field<&Self::Noise>("Noise");
  c.field<&Self::TargetLockDirection>("TargetLockDirection");
  c.field<&Self::DistanceLock>("DistanceLock");
  c.field<&Self::DurationLock>("DurationLock");
  c.field<&Self::Seeker>("Seeker");
  c.field<&Self::LifeTime>("LifeTime");
  c.field<&Self::locked>("locked");
  c.field<&Self::timetorock>("timetorock");
  c.field<&Self::timeCount>("timeCount");
}

namespace {
float now() { return static_cast<float>(engine::time().time()); }

engine::Vec3 noise(const engine::Vec3& n) {
  auto& r = engine::random();
  return {r.range(-n.x, n.x), r.range(-n.y, n.y), r.range(-n.z, n.z)};
}
}  // namespace

void MoverMissile::awake() {
  timeCount = now();
  engine::destroy(&object(), LifeTime);
}

void MoverMissile::update() {
  if (object().destroy_pending()) return;
  if (now() >= timeCount + LifeTime - kDetonateEarly) {
    if (auto* impact = object().get<Damage>()) impact->Active();
  }
  if (Target) home();
  if (Seeker) search();
  if (!Target) locked = false;
}

void MoverMissile::home() {
  const engine::Vec3 to = Target->position() - object().position();
  const engine::Quat aim = engine::look_rotation(to);
  object().set_rotation(engine::slerp(object().rotation(), aim, engine::time().delta_time() * Damping));
  if (facing(*Target) < TargetLockDirection) Target = nullptr;
}

void MoverMissile::search() {
  if (timetorock <= DurationLock) {
    ++timetorock;
    return;
  }
  if (locked) return;
  float nearest = std::numeric_limits<float>::max();
  for (const std::string& tag : TargetTag) {
    for (engine::Object* o : engine::find_all_with_tag(tag)) {
      const float d = engine::distance(o->position(), object().position());
      if (facing(*o) < TargetLockDirection || d >= DistanceLock || d >= nearest) continue;
      nearest = d;
      Target = o;
      locked = true;
    }
  }
}

void MoverMissile::fixed_update() {
  const float step = engine::time().delta_time();
  const engine::Vec3 velocity = object().forward() * Speed * step + noise(Noise);
  if (auto* body = object().get<engine::Rigidbody>()) {
    body->set_velocity(velocity);
  } else {
    object().set_position(object().position() + velocity * step);  // a missile without a body still flies
  }
  if (Speed < SpeedMax) Speed += SpeedMult * step;
}

}  // namespace game
