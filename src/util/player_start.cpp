#include "util/player_start.h"

namespace game {

FARSHOT_REGISTER(player_start) {}

}  // namespace game
