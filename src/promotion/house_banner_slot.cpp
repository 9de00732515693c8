/*
 * Starts and stops the house banner rotator to follow the ad service, and places the banner clear
 * of buttons. Each update looks for room while a banner is wanted, so the banner also moves when
 * buttons change. Messages go to the rotator only when the outcome changes.
 */
#include "promotion/house_banner_slot.h"

#include <cmath>

#include "engine/base/Screen.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"
#include "engine/ui/ClearSpot.h"
#include "engine/ui/RectTransform.h"

namespace game {

FARSHOT_REGISTER(house_banner_slot) { c.field<&Self::banner_rotator>("banner_rotator"); }

void house_banner_slot::start() {
  if (auto* rt = object().get<engine::RectTransform>()) home_ = rt->anchored_position();
}

void house_banner_slot::update() {
  const bool wanted = engine::ads::banner_showing() && find_room();
  // Repeating on_btn_banner every frame would restart the rotator's wait each time, and its next
  // step would never come.
  if (wanted == showing_ || !banner_rotator) return;
  showing_ = wanted;
  banner_rotator->send_message(wanted ? "on_btn_banner" : "close_btn_banner");
}

bool house_banner_slot::find_room() {
  auto* rt = object().get<engine::RectTransform>();
  if (!rt || rt->size.x <= 0) return true;
  const engine::Rect own = rt->screen_rect();
  if (own.size.x <= 0) return true;
  // A banner 320 units wide drawn over 640 pixels gives 2 pixels per unit.
  const float pixels_per_unit = own.size.x / rt->size.x;
  // Undoes the current shift, so the search starts from the laid-out spot. At 2 pixels per unit, a
  // banner at 300 that was moved 50 units right has its home at 200.
  const engine::Vec2 home = own.min + (home_ - rt->anchored_position()) * pixels_per_unit;
  const float width = float(engine::screen::width());
  // Along the bottom, nearest the laid-out spot first: right, then left, a tenth of the banner at a time.
  const float step = own.size.x / 10;
  std::vector<engine::Vec2> corners{home};
  // The width test above keeps step positive; with a zero step this loop would not end.
  for (int k = 1; float(k) * step <= width; ++k) {
    corners.push_back(home + engine::Vec2(float(k) * step, 0));
    corners.push_back(home - engine::Vec2(float(k) * step, 0));
  }
  const engine::Rect screen{{0, 0}, {width, float(engine::screen::height())}};
  const auto spot = engine::first_clear(own.size, corners, screen, engine::button_rects(&object()));
  if (!spot) return false;
  rt->set_anchored_position(rt->anchored_position() + (*spot - own.min) / pixels_per_unit);
  return true;
}

void house_banner_slot::on_disable() {
  if (showing_ && banner_rotator) banner_rotator->send_message("close_btn_banner");
  showing_ = false;
}

}  // namespace game
