#include "promotion/house_banner_slot.h"

#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(house_banner_slot) { c.field<&Self::banner_rotator>("banner_rotator"); }

void house_banner_slot::update() {
  const bool wanted = engine::ads::banner_showing();
  if (wanted == showing_ || !banner_rotator) return;
  showing_ = wanted;
  banner_rotator->send_message(wanted ? "on_btn_banner" : "close_btn_banner");
}

void house_banner_slot::on_disable() {
  if (showing_ && banner_rotator) banner_rotator->send_message("close_btn_banner");
  showing_ = false;
}

}  // namespace game
