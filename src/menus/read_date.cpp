#include "menus/read_date.h"

namespace game {

FARSHOT_REGISTER(read_date) {}

}  // namespace game
