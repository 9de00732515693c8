#pragma once
// A target for trying out damage in a scene: it only logs the hit.
#include "engine/scene/ClassBuilder.h"

namespace game {

class test_enemy_script : public engine::Component {
  FARSHOT_COMPONENT(test_enemy_script, engine::Component)
 public:
  void damage(int amount);
};

}  // namespace game
