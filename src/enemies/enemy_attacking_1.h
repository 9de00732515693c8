#pragma once
// The level soldier's fight after its walk: it runs to entry 0 of its spawn
// id's attack points under "dest_pos" and fires bursts of 6 to 8 passes.
#include "core/Tags.h"
#include "enemies/enemy_attacking_base.h"

namespace game {

class enemy_attacking_1 : public enemy_attacking_base {
  FARSHOT_COMPONENT(enemy_attacking_1, enemy_attacking_base)
 public:
  void awake() override { take_attack_points(tags::kDestPos); }
  void start() override;
};

}  // namespace game
