/*
 * Registers the gate whose inherited check runs in awake rather than in start.
 */
#include "menus/read_date_starter.h"

namespace game {

FARSHOT_REGISTER(read_date_starter) {}

}  // namespace game
