/*
 * Shows the next group of the Wave_manager on the same object once the field has stayed thin for
 * delay seconds without a break.
 */
#include "mission/wave_caller.h"

#include "core/Tags.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "mission/Wave_manager.h"

namespace game {

FARSHOT_REGISTER(wave_caller) {
  c.field<&Self::min_enemies>("min_enemies");
  c.field<&Self::delay>("delay");
}

void wave_caller::start() {
  waves_ = object().get<Wave_manager>();
  if (engine::Object* hud = engine::find_with_tag(tags::kInGameGui)) hud_ = hud->get<InGameGUI>();
}

void wave_caller::update() {
  Wave_manager* waves = waves_.get();
  if (!waves || waves->all_groups_shown()) return;
  if (hud_ && hud_->Mode != 0) return;
  auto& w = engine::world();
  // Both tags are added together here, while enemy_spawner tests each alone.
  const int left = static_cast<int>(w.count_with_tag(tags::kEnemySoldier) + w.count_with_tag(tags::kEnemy));
  if (left > min_enemies) {
    thin_for = 0;
    return;
  }
  thin_for += engine::time().delta_time();
  if (thin_for < delay) return;
  // Starting from zero gives the following group a full delay of its own.
  thin_for = 0;
  waves->enable_next_wave();
}

}  // namespace game
