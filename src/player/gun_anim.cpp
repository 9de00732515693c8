/*
 * Binds run_anim to scene data; unless set there, it stays "Run".
 */
#include "player/gun_anim.h"

namespace game {

FARSHOT_REGISTER(gun_anim) { c.field<&Self::run_anim>("run_anim"); }

}  // namespace game
