#pragma once
// A hint marker that flies to an enemy, spinning, and vanishes on arrival or
// when it has no enemy (given by "get_enemy_obj").
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class hint_mover : public engine::Component {
  FARSHOT_COMPONENT(hint_mover, engine::Component)
 public:
  engine::Ref<engine::Object> enemy_player;
  float speed = 0;

  void get_enemy_obj(engine::Object* enemy) { enemy_player = enemy; }
  void update() override;
};

}  // namespace game
