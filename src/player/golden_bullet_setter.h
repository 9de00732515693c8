#pragma once
// In the mission scene: every mission starts with no golden bullet in flight.
#include "engine/scene/ClassBuilder.h"

namespace game {

class golden_bullet_setter : public engine::Component {
  FARSHOT_COMPONENT(golden_bullet_setter, engine::Component)
 public:
  void start() override;
};

}  // namespace game
