#pragma once
// The wave soldier's fight: as enemy_attacking_1, but every burst has two
// passes with one bullet each, and it fights on after the mission's end.
#include "core/Tags.h"
#include "enemies/enemy_attacking_base.h"

namespace game {

class enemy_attacking_wave : public enemy_attacking_base {
  FARSHOT_COMPONENT(enemy_attacking_wave, enemy_attacking_base)
 public:
  void awake() override { take_attack_points(tags::kDestPos); }
  void start() override;

 protected:
  bool freezes_at_mission_end() const override { return false; }
  bool one_bullet_per_pass() const override { return true; }
  int draw_max_shooting() const override { return 1; }
};

}  // namespace game
