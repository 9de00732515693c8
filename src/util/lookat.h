#pragma once
// Turns its object once, when created, to face the object tagged "look".
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class lookat : public engine::Component {
  FARSHOT_COMPONENT(lookat, engine::Component)
 public:
  engine::Ref<engine::Object> look;

  void awake() override;
};

}  // namespace game
