#pragma once
// Hides its object `disable_after` seconds (game time) after each showing:
// signs such as the head-shot blip that the gun only ever shows.
#include "engine/scene/ClassBuilder.h"

namespace game {

class diable_after : public engine::Component {
  FARSHOT_COMPONENT(diable_after, engine::Component)
 public:
  float disable_after = 1.5f;

  void on_enable() override;
  void disable();
};

}  // namespace game
