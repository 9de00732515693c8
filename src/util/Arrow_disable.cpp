/*
 * Hides the whole object through a handler registered under its own name.
 */
#include "util/Arrow_disable.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(Arrow_disable) { c.handler<&Self::disable_arrow>("disable_arrow"); }

void Arrow_disable::disable_arrow() { object().set_active(false); }

}  // namespace game
