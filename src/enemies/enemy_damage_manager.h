#pragma once
// A target that only takes damage and is removed once it has taken enough.
#include "engine/scene/ClassBuilder.h"

namespace game {

class enemy_damage_manager : public engine::Component {
  FARSHOT_COMPONENT(enemy_damage_manager, engine::Component)
 public:
  float total_health = 100;

  void damage_is(float d);
};

}  // namespace game
