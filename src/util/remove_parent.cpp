#include "util/remove_parent.h"

namespace game {

FARSHOT_REGISTER(remove_parent) {}

}  // namespace game
