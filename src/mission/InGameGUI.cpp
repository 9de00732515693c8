#include "mission/InGameGUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "mission/GameManager.h"

namespace game {

FARSHOT_REGISTER(InGameGUI) {
  c.field<&Self::Mode>("Mode");
  c.field<&Self::total_level_rockets>("total_level_rockets");
  c.field<&Self::enemies_killed_count>("enemies_killed_count");
  c.field<&Self::game_end_enimies_killed_count>("game_end_enimies_killed_count");
  c.routine<&Self::permit_to_fire>("permit_to_fire");
  c.handler<&Self::update_soldier_killed>("update_soldier_killed");
}

engine::Routine InGameGUI::permit_to_fire() {
  co_await engine::wait_seconds(0.3);
  can_fire = true;
}

void InGameGUI::update_soldier_killed() {
  const std::string count = std::to_string(GameManager::soldier_killed);
  if (enemies_killed_count) enemies_killed_count->text = count;
  if (game_end_enimies_killed_count) game_end_enimies_killed_count->text = count;
}

}  // namespace game
