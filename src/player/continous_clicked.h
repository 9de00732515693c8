#pragma once
// A HUD fire button that repeats while held: every frame it is down it asks
// the player to fire, and the gun's own rate and state decide what fires.
#include "engine/scene/ClassBuilder.h"

namespace game {

class FPSInputController;

class continous_clicked : public engine::Component {
  FARSHOT_COMPONENT(continous_clicked, engine::Component)
 public:
  engine::Ref<FPSInputController> input_controller_script;

  void on_press();
  void start() override;
  void update() override;
};

}  // namespace game
