/*
 * Checks asked-for level numbers against the size of the level table held by the open scene's
 * game_starter.
 */
#include "app/LevelCheck.h"

#include "engine/scene/World.h"
#include "mission/game_starter.h"

namespace app {

int levels_in_open_mission() {
  // A table of 11 entries gives 10 levels; an empty table gives 0, not -1.
  const auto* starter = engine::world().find_component<game::game_starter>();
  // Entry 0 of the level tables belongs to no level.
  return starter && !starter->env_array.empty() ? static_cast<int>(starter->env_array.size()) - 1 : 0;
}

std::string missing_level(const std::vector<int>& levels) {
  const int count = levels_in_open_mission();
  // Without a mission scene there is nothing to compare with, so no level is refused.
  if (count == 0) return "";
  for (int level : levels)
    if (level > count)
      return "level " + std::to_string(level) + " does not exist: the game has " + std::to_string(count) +
             (count == 1 ? " level" : " levels (1-" + std::to_string(count) + ")");
  return "";
}

}  // namespace app
