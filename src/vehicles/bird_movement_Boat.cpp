/*
 * Adds no fields; only the two header overrides are specific to this ride.
 */
#include "vehicles/bird_movement_Boat.h"

namespace game {

FARSHOT_REGISTER(bird_movement_Boat) {}

}  // namespace game
