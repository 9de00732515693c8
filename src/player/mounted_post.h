#pragma once
// A post where the player fights from a mounted weapon: at start its object
// (the mount) goes under the main camera, keeping its local placement, so it
// turns with the view; the player's own guns are put away and their buttons
// (named in `hide_buttons`) hidden, so the mount's fire button is the only one.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"

namespace game {

class mounted_post : public engine::Component {
  FARSHOT_COMPONENT(mounted_post, engine::Component)
 public:
  std::vector<std::string> hide_buttons;

  void start() override;
  void update() override;

 private:
  bool done_ = false;
};

}  // namespace game
