#pragma once
// Constant rotation of its object about one local axis ("y" turns by `speed`
// degrees every frame; "x", "z", "-x", "-z" by `speed` degrees a second).
#include <string>

#include "engine/scene/ClassBuilder.h"

namespace game {

class rotate : public engine::Component {
  FARSHOT_COMPONENT(rotate, engine::Component)
 public:
  std::string rotate_along = "y";
  float speed = 10;

  void update() override;
};

}  // namespace game
