/*
 * Opens missions by whole blocks of 40 unlocked levels and marks the chosen one, each time the
 * list is enabled. The three lists share the mission number as index, and a shorter list is simply
 * not touched past its end.
 */
#include "menus/mission_sel_locking.h"

#include "core/PrefKeys.h"
#include "core/Wiring.h"
#include "engine/scene/Object.h"
#include "menus/main_menu_1.h"

namespace game {

FARSHOT_REGISTER(mission_sel_locking) {
  c.field<&Self::levels_unlocked>("levels_unlocked");
  c.field<&Self::mission_locked>("mission_locked");
  c.field<&Self::mission_unlocked>("mission_unlocked");
  c.field<&Self::chosen_marks>("chosen_marks");
}

namespace {
// This overload hides the game-wide show inside the unnamed namespace, so the call has to be
// qualified.
void show(const std::vector<engine::Ref<engine::Object>>& list, int i, bool shown) {
  if (i < static_cast<int>(list.size())) game::show(list[i], shown);
}
}  // namespace

void mission_sel_locking::on_enable() {
  levels_unlocked = get(keys::levels_unlocked);
  // 39 / 40 is 0, so only mission 0 is open; 40 / 40 is 1 and opens mission 1 as well.
  const int reached = levels_unlocked / levels_in_mission;
  for (int i = 0; i < missions; ++i) {
    const bool open = i <= reached;
    show(mission_unlocked, i, open);
    show(mission_locked, i, !open);
    show(chosen_marks, i, i == main_menu_1::mission_no);
    if (engine::Object* cam = main_camera_object()) cam->send_message("Click");
  }
}

}  // namespace game
