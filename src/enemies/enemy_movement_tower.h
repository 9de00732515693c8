#pragma once
// A soldier placed on a tower (or dropped by parachute): it leaves its parent
// on creation, answers the alarm by enabling enemy_attacking_tower at once or
// after running to pos_to_shoot, and stays enabled itself unless it ran.
#include "enemies/enemy_movement_base.h"

namespace game {

class enemy_movement_tower : public enemy_movement_base {
  FARSHOT_COMPONENT(enemy_movement_tower, enemy_movement_base)
 public:
  engine::Ref<engine::Object> pos_to_shoot;
  bool move = false;
  bool is_para = false;
  float step = 0;

  void awake() override;
  void start() override;
  void update() override;

 protected:
  void alarm() override;
  void reaction_done() override;

 private:
  void run_to_shoot_point();
};

}  // namespace game
