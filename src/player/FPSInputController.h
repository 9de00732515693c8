#pragma once
// The player's input hub beside GunHanddle: the fire button, the zoom toggle
// and the HUD's zoom slider (passing 5 % toggles the scope, with a fade).
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Slider;
}

namespace game {

class GunHanddle;
class InGameGUI;

class FPSInputController : public engine::Component {
  FARSHOT_COMPONENT(FPSInputController, engine::Component)
 public:
  engine::Ref<GunHanddle> gunHanddle;
  engine::Ref<engine::Slider> zoom_slider;
  engine::Ref<InGameGUI> gui_script;
  bool called = false;

  void zoom_pressed();
  void shoot_pressed();

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace game
