#pragma once
// A tower soldier's fight: bursts of 3 to 5 passes from where it stands, or,
// with shoot points, a run to the next shoot point after every crouch.
#include "enemies/enemy_attacking_base.h"

namespace game {

class enemy_attacking_tower : public enemy_attacking_base {
  FARSHOT_COMPONENT(enemy_attacking_tower, enemy_attacking_base)
 public:
  // Two empty entries unless the scene sets them.
  std::vector<engine::Ref<engine::Object>> shoot_point{2};
  int shoot_pos_int = 0;

  void start() override;
  void request_for_next_attacking_pos() override;

 protected:
  int draw_max_shooting() const override;
  void start_running() override;
  void burst_over() override;
  void crouch_over() override;

 private:
  engine::Object* next_shoot_point() const;
};

}  // namespace game
