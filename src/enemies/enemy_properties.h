#pragma once
// Holds the spawn id the spawner or the mission start gave this object.
#include "engine/scene/ClassBuilder.h"

namespace game {

class enemy_properties : public engine::Component {
  FARSHOT_COMPONENT(enemy_properties, engine::Component)
 public:
  int my_id = 0;

  void my_spawn_id(int id) { my_id = id; }
};

}  // namespace game
