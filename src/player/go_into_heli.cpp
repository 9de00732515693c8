/*
 * Looks for the parent once; without a tagged object the current parent stays.
 */
#include "player/go_into_heli.h"

#include "core/Tags.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(go_into_heli) {}

void go_into_heli::start() {
  if (engine::Object* heli = engine::find_with_tag(tags::kPlayerHeli)) object().set_parent(heli, false);
}

}  // namespace game
