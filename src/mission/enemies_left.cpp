/*
 * Refreshes the counts of remaining soldiers and vehicles on every update. Soldiers are counted by
 * tag in the world, while vehicles come from the mission's totals less the destroyed counters,
 * read through the GameManager that start() finds.
 */
#include "mission/enemies_left.h"

#include <algorithm>
#include <string>

#include "core/Tags.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "mission/GameManager.h"

namespace game {

FARSHOT_REGISTER(enemies_left) {
  c.field<&Self::soldiers_text>("soldiers_text");
  c.field<&Self::vehicles_text>("vehicles_text");
  c.field<&Self::vehicles>("vehicles");
}

int enemies_left::soldiers_on_field() { return static_cast<int>(engine::world().count_with_tag(tags::kEnemySoldier)); }

int enemies_left::vehicles_to_destroy(const GameManager& m) {
  // Each kind is floored at 0 separately, so extra kills of one don't hide the other: 3 of 2
  // humvees and 0 of 2 helis destroyed leaves 2, not 1.
  return std::max(m.max_humvee - GameManager::humvee_destroyed, 0) +
         std::max(m.max_heli - GameManager::heli_destroyed, 0);
}

void enemies_left::start() {
  engine::Object* gui = engine::find_with_tag(tags::kInGameGui);
  manager_ = gui ? gui->get<GameManager>() : nullptr;
}

void enemies_left::update() {
  if (soldiers_text) soldiers_text->text = std::to_string(soldiers_on_field());
  const int v = manager_ ? vehicles_to_destroy(*manager_) : 0;
  if (vehicles_text) vehicles_text->text = std::to_string(v);
  // Depends on the mission's totals, not on what is left, so the display stays up at 0 after the
  // last vehicle.
  if (vehicles) vehicles->set_active(manager_ && manager_->max_humvee + manager_->max_heli > 0);
}

}  // namespace game
