/*
 * Hides its object at creation in Emscripten builds; elsewhere awake does nothing.
 */
#include "util/desktop_only.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(desktop_only) {}

void desktop_only::awake() {
#ifdef __EMSCRIPTEN__
  object().set_active(false);
#endif
}

}  // namespace game
