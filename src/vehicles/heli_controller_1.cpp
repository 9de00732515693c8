/*
 * Hooks into the base class at two places, start and before_destruction, and leaves health,
 * counting and shattering to heli_controller. Either reference may be empty.
 */
#include "vehicles/heli_controller_1.h"

#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(heli_controller_1) {
  c.field<&Self::weapon>("weapon");
  c.field<&Self::wandering_points_to_destroy>("wandering_points_to_destroy");
}

void heli_controller_1::start() {
  if (engine::Object* gun = weapon.get()) gun->send_message("start_firing");
}

void heli_controller_1::before_destruction() {
  if (engine::Object* points = wandering_points_to_destroy.get()) engine::destroy(points);
}

}  // namespace game
