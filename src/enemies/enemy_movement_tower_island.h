#pragma once
// A tower soldier of the island battlefield: it stands until "start_action",
// then goes quiet and enables enemy_attacking_tower.
#include "enemies/enemy_movement_base.h"

namespace game {

class enemy_movement_tower_island : public enemy_movement_base {
  FARSHOT_COMPONENT(enemy_movement_tower_island, enemy_movement_base)
 protected:
  void alarm() override;
};

}  // namespace game
