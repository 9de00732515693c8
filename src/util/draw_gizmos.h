#pragma once
// Marks a point for level designers: a scene editor draws a sphere of
// radius 0.4 in `color` here. The game itself draws nothing for it.
#include "engine/scene/ClassBuilder.h"

namespace game {

class draw_gizmos : public engine::Component {
  FARSHOT_COMPONENT(draw_gizmos, engine::Component)
 public:
  static constexpr float kRadius = 0.4f;
  engine::Color color{1.f};
};

}  // namespace game
