#pragma once
// Components that record what the mission code sends them.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Object.h"

namespace mission_probes {

// Put on soldier, helicopter and humvee templates.
class SpawnProbe : public engine::Component {
  FARSHOT_COMPONENT(SpawnProbe, engine::Component)
 public:
  static inline std::vector<std::pair<std::string, int>>* journal = nullptr;
  void start_shooting() { note("start_shooting", -1); }
  void my_spawn_id(int id) { note("my_spawn_id", id); }
  void set_spawn_id(int id) { note("set_spawn_id", id); }
  void note(const char* what, int id) {
    if (journal) journal->emplace_back(object().name() + ":" + what, id);
  }
};

// Put on the interface root: the end message and the announcer's lines.
class EndProbe : public engine::Component {
  FARSHOT_COMPONENT(EndProbe, engine::Component)
 public:
  int ended = 0;
  bool won = false;
  double at = -1;
  void game_is_ended(bool w);
};

class AnnouncerProbe : public engine::Component {
  FARSHOT_COMPONENT(AnnouncerProbe, engine::Component)
 public:
  std::vector<std::string> lines;
  void play_mission_accomplished() { lines.push_back("play_mission_accomplished"); }
  void play_generic_mission_fail() { lines.push_back("play_generic_mission_fail"); }
  void play_wave_sound() { lines.push_back("play_wave_sound"); }
  void play_kill_them_all() { lines.push_back("play_kill_them_all"); }
};

}  // namespace mission_probes
