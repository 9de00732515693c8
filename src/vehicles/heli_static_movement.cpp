/*
 * Points trans at its own object when it is empty, then clears the object's rotation at start.
 */
#include "vehicles/heli_static_movement.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(heli_static_movement) { c.field<&Self::trans>("trans"); }

void heli_static_movement::awake() {
  if (!trans) trans = &object();
}

void heli_static_movement::start() { object().set_rotation(engine::identity_rotation()); }

}  // namespace game
