/*
 * Looks up the view object once and copies its rotation; if none is found, the rotation stays
 * unchanged.
 */
#include "vehicles/heli_to_look.h"

#include "core/Tags.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(heli_to_look) { c.field<&Self::start_pos>("start_pos"); }

void heli_to_look::start() {
  start_pos = engine::find_with_tag(tags::kLookingPos);
  if (engine::Object* view = start_pos.get()) object().set_rotation(view->rotation());
}

}  // namespace game
