#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(GameManager1) {}

}  // namespace game
