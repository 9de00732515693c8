#pragma once
// A mounted weapon post as the player sees it: the mount's fire and switch
// buttons on the screen, which of its two weapons is up (the model shown),
// the red frame of a missile lock, and the missiles left (the HUD's count).
#include <optional>

#include "engine/base/Math.h"

namespace app {

class MountView {
 public:
  static constexpr int kMissiles = 0;  // the mission's missile launcher
  static constexpr int kMachineGun = 1;

  // The player mans a mount: one is up under the view.
  static bool manned();
  static std::optional<engine::Vec2> fire_button();
  static std::optional<engine::Vec2> switch_button();
  static int weapon_up();
  // The lock frame shows round this point of the screen.
  static bool locked_on(engine::Vec2 screen_point);
  static int missiles_left();
};

}  // namespace app
