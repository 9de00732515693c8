/*
 * Each enabling asks for a delayed call by name, so the string in invoke must match the registered
 * handler.
 */
#include "util/diable_after.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(diable_after) {
  c.field<&Self::disable_after>("disable_after");
  c.handler<&Self::disable>("disable");
}

void diable_after::on_enable() { invoke("disable", disable_after); }

void diable_after::disable() { object().set_active(false); }

}  // namespace game
