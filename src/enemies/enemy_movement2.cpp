/*
 * Registers the level soldier's walk, adding no fields or handlers here.
 */
#include "enemies/enemy_movement2.h"

namespace game {

FARSHOT_REGISTER(enemy_movement2) {}

}  // namespace game
