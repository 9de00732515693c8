/*
 * Shows one panel of a list at each opening and steps a counter shared by all instances.
 */
#include "promotion/more_games.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(more_games) {
  c.field<&Self::games_panels>("games_panels");
  c.handler<&Self::disbable_all_games_panels>("disbable_all_games_panels");
}

void more_games::start() {
  started_once_ = true;
  show_next_panel();
}

// The first enabling comes before start: it would step the counter twice.
void more_games::on_enable() {
  if (started_once_) show_next_panel();
}

void more_games::disbable_all_games_panels() {
  for (auto& p : games_panels)
    if (p) p->set_active(false);
}

void more_games::show_next_panel() {
  if (games_panels.empty()) return;
  // Another instance may have more panels: a counter left at 4 by a list of five starts a list of
  // three at 0 again.
  if (counter >= static_cast<int>(games_panels.size()) || counter < 0) counter = 0;
  disbable_all_games_panels();
  if (auto& p = games_panels[static_cast<std::size_t>(counter)]) p->set_active(true);
  ++counter;
}

}  // namespace game
