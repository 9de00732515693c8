/*
 * Registers no fields of its own; the header's two overrides set this ride apart.
 */
#include "vehicles/bird_movement_1.h"

namespace game {

FARSHOT_REGISTER(bird_movement_1) {}

}  // namespace game
