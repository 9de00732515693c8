#pragma once
// The level soldier's walk: reached by the alarm, by hits it survives and by
// the golden pause through enemy_damage, and by "start_action".
#include "enemies/enemy_movement_base.h"

namespace game {

class enemy_movement2 : public enemy_movement_base {
  FARSHOT_COMPONENT(enemy_movement2, enemy_movement_base)
 public:
  void start() override { start_wandering(); }
};

}  // namespace game
