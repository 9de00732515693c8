#pragma once
// The marker arrow over a soldier; the soldier hides it on death
// ("disable_arrow").
#include "engine/scene/ClassBuilder.h"

namespace game {

class Arrow_disable : public engine::Component {
  FARSHOT_COMPONENT(Arrow_disable, engine::Component)
 public:
  void disable_arrow();
};

}  // namespace game
