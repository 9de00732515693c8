#include "mission/InGameGUI.h"

namespace game {

FARSHOT_REGISTER(InGameGUI) {
  c.field<&Self::Mode>("Mode");
  c.field<&Self::total_level_rockets>("total_level_rockets");
  c.routine<&Self::permit_to_fire>("permit_to_fire");
}

engine::Routine InGameGUI::permit_to_fire() {
  co_await engine::wait_seconds(0.3);
  can_fire = true;
}

}  // namespace game
