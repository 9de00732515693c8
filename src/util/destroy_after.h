#pragma once
// Removes its own object a while after it was created (effects, debris).
#include "engine/scene/ClassBuilder.h"

namespace game {

class destroy_after : public engine::Component {
  FARSHOT_COMPONENT(destroy_after, engine::Component)
 public:
  float destroy_time = 1;  // seconds of game time

  void awake() override;
};

}  // namespace game
