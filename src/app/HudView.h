#pragma once
// What a player sees of the mission's interface: which panels show, where a
// button is on the screen, the health the HUD prints. The bot reads only
// this and the 3D view, so what it does a person could do.
#include <optional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/ui/Affine2.h"

namespace app {

class HudView {
 public:
  // The screen centre of a shown element by name, or nothing when hidden.
  static std::optional<engine::Vec2> centre_of(std::string_view name);
  static bool shows(std::string_view name);
  // Its bounds in screen pixels, or nothing when hidden.
  static std::optional<engine::Rect> rect_of(std::string_view name);

  static bool start_panel_shown() { return shows("start_panel"); }
  static bool won_panel_shown() { return shows("level_success_panel"); }
  static bool lost_panel_shown() { return shows("level_fail_panel"); }
  static bool results_shown() { return won_panel_shown() || lost_panel_shown(); }
  static bool paused() { return shows("pause_panel"); }
  static bool scope_shown() { return shows("scope"); }
  // The number beside HEALTH, 100 when the HUD is not there.
  static int health();
  // The coins figure on the won panel, -1 when that panel is hidden.
  static int coins_shown();
  // The count printed on a shown supply button (its "count" label), 0 when
  // the button or its count is hidden.
  static int supply_count(std::string_view button);
  // The CLOSE button of a full-screen ad over the game (the house
  // interstitial), or nothing when no ad shows.
  static std::optional<engine::Vec2> ad_close_button();
  // The first shown panel that stops the game clock (start, pause, store...),
  // empty when none shows.
  static std::string_view clock_stopping_panel();
};

}  // namespace app
