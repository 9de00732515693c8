/*
 * Registers the component type with no fields and no handlers.
 */
#include "util/NewBehaviourScript.h"

namespace game {

FARSHOT_REGISTER(NewBehaviourScript) {}

}  // namespace game
