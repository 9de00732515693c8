#pragma once
// Keeps a top-down mini-map camera over the player: the player's x and z at
// its own height, looking straight down and turned with the player's yaw.
// After the frame's movement, so it sees where the player ended up.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class Mini_map_follow : public engine::Component {
  FARSHOT_COMPONENT(Mini_map_follow, engine::Component)
 public:
  engine::Ref<engine::Object> player;

  void late_update() override;
};

}  // namespace game
