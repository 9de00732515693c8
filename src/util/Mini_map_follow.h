#pragma once
// Keeps a top-down mini-map camera over the player: the player's x and z at
// its own height, looking straight down and turned with the player's yaw.
// After the frame's movement, so it sees where the player ended up. With a
// `frame` (the map's border on the HUD) the camera draws inside it, wherever
// the screen's shape puts it, and only while the frame is shown: the map
// goes with the HUD behind the pause and results panels, and it hides
// while the scope is up.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class Mini_map_follow : public engine::Component {
  FARSHOT_COMPONENT(Mini_map_follow, engine::Component)
 public:
  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> frame;

  void late_update() override;

 private:
  void fit_to_frame();
};

}  // namespace game
