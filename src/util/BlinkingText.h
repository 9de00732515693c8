#pragma once
// Blinks its text: hidden for the first half of each second, shown for the
// second half.
#include "engine/scene/ClassBuilder.h"

namespace game {

class BlinkingText : public engine::Component {
  FARSHOT_COMPONENT(BlinkingText, engine::Component)
 public:
  float timer = 0;

  void update() override;
};

}  // namespace game
