#pragma once
// The mission list: mission i is open once the stored "levels_unlocked"
// reaches 40 × i, checked whenever the list is enabled; the chosen mission
// (main_menu_1::mission_no) shows its mark.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class mission_sel_locking : public engine::Component {
  FARSHOT_COMPONENT(mission_sel_locking, engine::Component)
 public:
  static constexpr int levels_in_mission = 40;
  static constexpr int missions = 2;

  int levels_unlocked = 1;
  std::vector<engine::Ref<engine::Object>> mission_locked;    // by mission, 0 and 1
  std::vector<engine::Ref<engine::Object>> mission_unlocked;  // by mission, 0 and 1
  std::vector<engine::Ref<engine::Object>> chosen_marks;      // by mission: shown on the chosen one

  void on_enable() override;
};

}  // namespace game
