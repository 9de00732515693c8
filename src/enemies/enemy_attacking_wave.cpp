/*
 * Starts the run at once, so the my_spawn_id message must arrive before start looks up the points.
 */
#include "enemies/enemy_attacking_wave.h"

namespace game {

FARSHOT_REGISTER(enemy_attacking_wave) { c.handler<&Self::my_spawn_id>("my_spawn_id"); }

void enemy_attacking_wave::start() {
  request_for_next_attacking_pos();
  find_targets();
}

}  // namespace game
