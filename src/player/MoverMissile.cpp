/*
 * Flies a missile in two loops: the frame update chooses or drops the Target and turns the object,
 * and the physics step moves it along whatever forward that left. Target links the parts: search()
 * fills it, home() clears it once it leaves the cone ahead, and update() then lowers locked so
 * that a seeker may search again.
 */
#include "player/MoverMissile.h"

#include <limits>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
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
  // With LifeTime 5 and kDetonateEarly 0.5 this holds from 4.5 s after waking.
  if (now() >= timeCount + LifeTime - kDetonateEarly) {
    if (auto* impact = object().get<Damage>()) impact->Active();
  }
  if (Target) home();
  if (Seeker) search();
  if (!Target) locked = false;
}

// Where a missile steers: high on the target's body, not the point it stands
// on (a humvee's is under its wheels): a homing missile closes in from below
// its line of sight, and aimed any lower it meets the road short of the car.
engine::Vec3 MoverMissile::aim_point(const engine::Object& target) {
  // The centre plus 0.4 of the height lies nine tenths of the way up: on a box 2 high, 1.8 above
  // its bottom.
  if (const auto* box = target.get<engine::BoxCollider>())
    return target.transform_point(box->center + engine::Vec3{0, box->size.y * 0.4f, 0});
  return target.position();
}

void MoverMissile::home() {
  const engine::Vec3 to = aim_point(*Target) - object().position();
  const engine::Quat aim = engine::look_rotation(to);
  // Turns by a share of the remaining angle: Damping 3 and a 0.02 s frame give 6 %.
  object().set_rotation(engine::slerp(object().rotation(), aim, engine::time().delta_time() * Damping));
  if (facing(*Target) < TargetLockDirection) Target = nullptr;
}

void MoverMissile::search() {
  // With DurationLock 40 the first 41 calls only count and the 42nd searches. The counter is not
  // reset, so a search after a lost target starts at once.
  if (timetorock <= DurationLock) {
    ++timetorock;
    return;
  }
  // A Target handed over at launch leaves locked false, so a seeker's first search may still
  // replace it with the nearest one.
  if (locked) return;
  float nearest = std::numeric_limits<float>::max();
  for (engine::Tag tag : TargetTag) {
    for (engine::Object* o : engine::find_all_with_tag(tag)) {
      const float d = engine::distance(o->position(), object().position());
      if (facing(*o) < TargetLockDirection || d >= static_cast<float>(DistanceLock) || d >= nearest) continue;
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
