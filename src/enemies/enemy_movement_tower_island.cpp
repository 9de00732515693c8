/*
 * Answers the alarm by switching itself off explicitly, since the shared tower hand-over leaves
 * this component enabled.
 */
#include "enemies/enemy_movement_tower_island.h"

namespace game {

FARSHOT_REGISTER(enemy_movement_tower_island) {}

void enemy_movement_tower_island::alarm() {
  stop_walking_with_alert();
  set_bool(soldier_anim::being_hit, false);
  set_enabled(false);
  hand_over_to_attacking_tower();
}

}  // namespace game
