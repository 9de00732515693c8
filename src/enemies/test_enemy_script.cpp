/*
 * Binds the "damage" message to a handler that logs a fixed line and ignores the amount.
 */
#include "enemies/test_enemy_script.h"

#include "engine/base/Log.h"

namespace game {

FARSHOT_REGISTER(test_enemy_script) { c.handler<&Self::damage>("damage"); }

void test_enemy_script::damage(int) { engine::log::info("I got damage"); }

}  // namespace game
