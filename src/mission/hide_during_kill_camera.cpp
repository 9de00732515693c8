/*
 * Hides the listed objects each frame while the flag is set, and brings them back on the first
 * frame after it clears.
 */
#include "mission/hide_during_kill_camera.h"

#include "core/game_data.h"
#include "engine/scene/Object.h"
#include "player/golden_effect_controller.h"

namespace game {

FARSHOT_REGISTER(hide_during_kill_camera) { c.field<&Self::hidden>("hidden"); }

void hide_during_kill_camera::late_update() {
  if (golden_effect_controller::is_golden_bullet) {
    for (auto& o : hidden)
      if (o && o->active_self()) {
        // Only what was active is noted, so an object already hidden beforehand stays hidden.
        o->set_active(false);
        hid_.push_back(o);
      }
    return;
  }
  if (hid_.empty()) return;
  if (!game_data::is_game_end)
    for (auto& o : hid_)
      if (o) o->set_active(true);
  hid_.clear();
}

}  // namespace game
