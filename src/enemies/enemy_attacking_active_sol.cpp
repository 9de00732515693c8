/*
 * Sends the soldier running to its attack point at start and sets how long its bursts last.
 */
#include "enemies/enemy_attacking_active_sol.h"

#include "engine/base/Random.h"

namespace game {

FARSHOT_REGISTER(enemy_attacking_active_sol) { c.handler<&Self::start_action>("start_action"); }

void enemy_attacking_active_sol::start() {
  request_for_next_attacking_pos();
  find_targets();
}

// check_end_state ends a burst when its count exceeds this number, so 5 gives 6 passes.
int enemy_attacking_active_sol::draw_max_shooting() const { return engine::random().range(5, 14); }

}  // namespace game
