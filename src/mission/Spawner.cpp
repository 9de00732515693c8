/*
 * Adds enemies one at a time around this object until the world holds enough. start() turns off
 * the object's own mesh renderer if it has one, and update() then checks the enemy cap, the delay
 * since the last copy and the random placement, in that order.
 */
#include "mission/Spawner.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(Spawner) {
  c.field<&Self::ObjectSpawn>("ObjectSpawn");
  c.field<&Self::parent>("parent");
  c.field<&Self::TimeSpawn>("TimeSpawn");
  c.field<&Self::ObjectCount>("ObjectCount");
  c.field<&Self::Radiun>("Radiun");
  c.field<&Self::timeSpawnTemp>("timeSpawnTemp");
}

void Spawner::start() { enable_if_there<engine::MeshRenderer>(&object(), false); }

void Spawner::update() {
  // The cap counts everything tagged as enemy in the world, not just this spawner's copies, so an
  // ObjectCount of 0 spawns nothing.
  if (!ObjectSpawn || static_cast<float>(engine::world().count_with_tag(tags::kEnemy)) >= ObjectCount) return;
  float now = static_cast<float>(engine::time().time());
  // The delay runs on while the cap is full: with TimeSpawn 20 and a copy made at 100, a slot
  // freed at 110 waits until 120, one freed at 130 is filled at once.
  if (now - timeSpawnTemp < TimeSpawn) return;
  auto& rnd = engine::random();
  engine::Vec3 offset(rnd.range(-Radiun, Radiun - 1), 20.f, rnd.range(-Radiun, Radiun - 1));
  engine::Object* copy =
      engine::instantiate(ObjectSpawn, object().position() + offset, engine::identity_rotation(), parent.get());
  copy->set_local_scale(engine::Vec3(static_cast<float>(rnd.range(5, 19))));
  timeSpawnTemp = now;
}

}  // namespace game
