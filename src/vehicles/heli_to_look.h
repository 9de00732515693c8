#pragma once
// Turns the player's view at start the way the object tagged "lookingpos" faces.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class heli_to_look : public engine::Component {
  FARSHOT_COMPONENT(heli_to_look, engine::Component)
 public:
  engine::Ref<engine::Object> start_pos;

  void start() override;
};

}  // namespace game
