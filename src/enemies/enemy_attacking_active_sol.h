#pragma once
// A soldier placed by the level (not spawned): its spawn id comes from the
// scene, its attack points from "dest_pos_active"; it leaves its parent when
// enabled, fires one bullet per pass in bursts of 6 to 15 passes and fights
// on after the mission's end.
#include "core/Tags.h"
#include "enemies/enemy_attacking_base.h"

namespace game {

class enemy_attacking_active_sol : public enemy_attacking_base {
  FARSHOT_COMPONENT(enemy_attacking_active_sol, enemy_attacking_base)
 public:
  void awake() override { take_attack_points(tags::kDestPosActive); }
  void on_enable() override { object().set_parent(nullptr, true); }
  void start() override;
  void start_action() {}

 protected:
  bool freezes_at_mission_end() const override { return false; }
  bool one_bullet_per_pass() const override { return true; }
  int draw_max_shooting() const override;
};

}  // namespace game
