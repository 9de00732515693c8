#pragma once
// Detaches its object from its parent when created, keeping it where it is
// in the world (a part that should not follow the object it was built under).
#include "engine/scene/ClassBuilder.h"

namespace game {

class disbale_parent : public engine::Component {
  FARSHOT_COMPONENT(disbale_parent, engine::Component)
 public:
  void awake() override;
};

}  // namespace game
