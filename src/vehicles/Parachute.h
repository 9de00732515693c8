#pragma once
// A paratrooper's descent: the soldier glides straight to its landing point
// at `speed` units a second; there the parachute is packed away and, the
// first time only, its tower behaviour (enemy_movement_tower with is_para)
// starts the attack. Without a landing point it stays where it is.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class Parachute : public engine::Component {
  FARSHOT_COMPONENT(Parachute, engine::Component)
 public:
  engine::Ref<engine::Object> parachute;
  engine::Ref<engine::Object> spawn_pos;
  float speed = 10;
  bool once = true;

  void update() override;

  void start_attack();
  // The soldier died: the empty parachute spins on.
  void rotate_para();
};

}  // namespace game
