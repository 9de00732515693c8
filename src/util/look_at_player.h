#pragma once
// Turns its object smoothly toward the player every frame (a tenth of the
// remaining turn per frame).
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class look_at_player : public engine::Component {
  FARSHOT_COMPONENT(look_at_player, engine::Component)
 public:
  engine::Ref<engine::Object> player;

  void awake() override;
  void update() override;
};

}  // namespace game
