#pragma once
// Refuses a level the command line asks for that the mission does not have:
// the mission scene would quietly play level 1 under the asked-for number.
#include <string>
#include <vector>

namespace app {

// The levels of the mission scene open in the world (1 to the number
// returned), or 0 when the open scene has no mission start.
int levels_in_open_mission();

// Empty when every level exists in the open mission scene (or the open
// scene is not a mission); else what to tell the player.
std::string missing_level(const std::vector<int>& levels);

}  // namespace app
