/*
 * Turns the stored unlock count into a number of open positions for the chosen mission, then
 * switches two parallel lists by it. The work is done on enable only, so main_menu_1::mission_no
 * must be set before the list is shown.
 */
#include "menus/level_selection_locking.h"

#include "core/PrefKeys.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "menus/main_menu_1.h"
#include "menus/mission_sel_locking.h"

namespace game {

FARSHOT_REGISTER(level_selection_locking) {
  c.field<&Self::mission_selected>("mission_selected");
  c.field<&Self::levels_unlocked>("levels_unlocked");
  c.field<&Self::unlocked_levels>("unlocked_levels");
  c.field<&Self::locked_levels>("locked_levels");
}

namespace {
// Positions past the end give null, which the caller skips. A negative p is not checked; the loop
// below starts at 1.
engine::Object* entry(const std::vector<engine::Ref<engine::Object>>& list, int p) {
  return p < static_cast<int>(list.size()) ? list[p].get() : nullptr;
}
}  // namespace

// With 45 unlocked and 40 a mission, reached is 1: mission 1 gets 45 % 40 = 5 open buttons,
// mission 0 gets 45, which covers all its 40 positions, and a later mission gets 0.
int level_selection_locking::open_count(int unlocked, int mission) {
  const int per_mission = mission_sel_locking::levels_in_mission;
  const int reached = unlocked / per_mission;
  if (reached == mission) return unlocked % per_mission;
  if (reached > mission) return unlocked;  // every button of an earlier mission is open
  return 0;
}

void level_selection_locking::on_enable() {
  levels_unlocked = get(keys::levels_unlocked);
  mission_selected = main_menu_1::mission_no;
  const int open = open_count(levels_unlocked, mission_selected);
  for (int p = 1; p <= mission_sel_locking::levels_in_mission; ++p) {
    if (engine::Object* button = entry(unlocked_levels, p)) {
      button->set_active(p <= open);
      if (p <= open && p == levels_unlocked)
        if (auto* animator = button->get<engine::Animator>()) animator->set_bool("unlocked", true);
    }
    if (engine::Object* locked = entry(locked_levels, p)) locked->set_active(p > open);
  }
}

}  // namespace game
