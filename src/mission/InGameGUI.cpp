#include "mission/InGameGUI.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {

FARSHOT_REGISTER(InGameGUI) {
  c.field<&Self::Mode>("Mode");
  c.field<&Self::total_level_rockets>("total_level_rockets");
  c.field<&Self::out_of_rockets>("out_of_rockets");
  c.field<&Self::rocket_count>("rocket_count");
  c.routine<&Self::permit_to_fire>("permit_to_fire");
  c.handler<&Self::update_rocket_value>("update_rocket_value");
  c.handler<&Self::rocket_finished>("rocket_finished");
  c.handler<&Self::rocket_used>("rocket_used");
}

engine::Routine InGameGUI::permit_to_fire() {
  co_await engine::wait_seconds(0.3);
  can_fire = true;
}

void InGameGUI::update_rocket_value(int rockets) {
  if (rockets > 0 && out_of_rockets) out_of_rockets->set_active(false);
  if (rocket_count) rocket_count->text = std::to_string(rockets);
}

void InGameGUI::rocket_finished() {
  if (out_of_rockets) out_of_rockets->set_active(true);
}

// The supplies controller spends the stored rocket.
void InGameGUI::rocket_used() {
  if (total_rocket_pack <= 0) return;
  if (engine::Object* store = engine::find_with_tag("store_item_controller"))
    store->send_message("consume_rocket", engine::Send::dont_require_receiver);
}

}  // namespace game
