#include "mission/vehicle_caller.h"

#include "core/Tags.h"
#include "engine/scene/World.h"
#include "mission/enemy_spawner.h"

namespace game {

FARSHOT_REGISTER(vehicle_caller) {
  c.field<&Self::humvees>("humvees");
  c.field<&Self::helis>("helis");
}

// On the first frame, once the spawner has taken its point lists. The
// schedules run in game time, so they wait behind the start panel.
void vehicle_caller::update() {
  if (called_) return;
  called_ = true;
  engine::Object* o = engine::find_with_tag(tags::kEnemySpawner);
  auto* spawner = o ? o->get<enemy_spawner>() : nullptr;
  if (!spawner) return;
  if (humvees) spawner->invoke_humvees();
  if (helis) spawner->invoke_heli();
}

}  // namespace game
