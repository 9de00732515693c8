/*
 * Schedules the removal once, at creation, with the destroy_time held then.
 */
#include "util/destroy_after.h"

#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(destroy_after) { c.field<&Self::destroy_time>("destroy_time"); }

void destroy_after::awake() { engine::destroy(&object(), destroy_time); }

}  // namespace game
