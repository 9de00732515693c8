/*
 * Registers the wave soldier's walk, adding no fields or handlers here.
 */
#include "enemies/enemy_movement_wave.h"

namespace game {

FARSHOT_REGISTER(enemy_movement_wave) {}

}  // namespace game
