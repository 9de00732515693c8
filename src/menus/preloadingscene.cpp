#include "menus/preloadingscene.h"

namespace game {

FARSHOT_REGISTER(preloadingscene) {}

}  // namespace game
