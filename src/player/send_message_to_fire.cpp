/*
 * Registers a component that has no fields, handlers or routines.
 */
#include "player/send_message_to_fire.h"

namespace game {

FARSHOT_REGISTER(send_message_to_fire) {}

}  // namespace game
