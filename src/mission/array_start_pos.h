#pragma once
// The level environment's start points and flags (on the object tagged "env").
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/World.h"

namespace game {

class array_start_pos : public engine::Component {
  FARSHOT_COMPONENT(array_start_pos, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> array_enemy_pos;
  std::vector<int> level_elements;
  engine::Ref<engine::Object> player_start_pos;
  bool should_not_fog = false;
  bool is_static = false;

  // Puts the player at its start point.
  void awake() override;
};

}  // namespace game
