#pragma once
// Hides the HUD while the golden bullet's camera follows the shot
// (golden_effect_controller::is_golden_bullet), so the player sees the shot
// and not the buttons. Afterwards it shows again what it hid, unless the
// mission ended meanwhile: the results panel then stands alone.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class hide_during_kill_camera : public engine::Component {
  FARSHOT_COMPONENT(hide_during_kill_camera, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> hidden;  // what the kill camera hides

  void late_update() override;

 private:
  std::vector<engine::Ref<engine::Object>> hid_;  // hidden by this component, to show again
};

}  // namespace game
