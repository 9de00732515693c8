#pragma once
// The wave soldier's walk: the same as the level soldier's, but only the
// named message "start_action" reaches it (no hit reactions, no golden pause).
#include "enemies/enemy_movement_base.h"

namespace game {

class enemy_movement_wave : public enemy_movement_base {
  FARSHOT_COMPONENT(enemy_movement_wave, enemy_movement_base)
 public:
  void start() override { start_wandering(); }
};

}  // namespace game
