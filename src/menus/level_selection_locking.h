#pragma once
// The level list of one mission: shows the buttons of the levels the player
// may play and the locked look of the others, from the stored
// "levels_unlocked", whenever it is enabled. The newest open level's button
// gets the new-level animation.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class level_selection_locking : public engine::Component {
  FARSHOT_COMPONENT(level_selection_locking, engine::Component)
 public:
  int mission_selected = 0;
  int levels_unlocked = 1;
  // By the level's position in the mission, 1 to 40; entry 0 is not used. A
  // list may be shorter when the mission has fewer levels.
  std::vector<engine::Ref<engine::Object>> unlocked_levels;
  std::vector<engine::Ref<engine::Object>> locked_levels;

  void on_enable() override;

  // Open buttons of mission `mission` with `unlocked` levels unlocked.
  static int open_count(int unlocked, int mission);
};

}  // namespace game
