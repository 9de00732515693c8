#pragma once
// Stand-ins for components of later subsystems that soldiers reach by class
// name, and an announcer that records its lines. Remove a stand-in once the
// real class of that name is part of the game.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace enemy_probes {

class Announcer : public engine::Component {
  FARSHOT_COMPONENT(Announcer, engine::Component)
 public:
  std::vector<std::string> lines;
  void enemy_die_play() { lines.push_back("enemy_die_play"); }
  void play_you_spotted() { lines.push_back("play_you_spotted"); }
};

}  // namespace enemy_probes
