/*
 * Clears the parent once, at creation, which makes the object a root.
 */
#include "util/disbale_parent.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(disbale_parent) {}

void disbale_parent::awake() { object().set_parent(nullptr, true); }

}  // namespace game
