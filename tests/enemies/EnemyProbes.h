#pragma once
// Stand-ins for components of later subsystems that soldiers reach by class
// name, and an announcer that records its lines. Remove a stand-in once the
// real class of that name is part of the game.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace enemy_probes {

class enemy_bullet_mover : public engine::Component {
  FARSHOT_COMPONENT(enemy_bullet_mover, engine::Component)
 public:
  engine::Vec3 target{0.f};
};

class Announcer : public engine::Component {
  FARSHOT_COMPONENT(Announcer, engine::Component)
 public:
  std::vector<std::string> lines;
  void enemy_die_play() { lines.push_back("enemy_die_play"); }
  void play_you_spotted() { lines.push_back("play_you_spotted"); }
};

// The ragdoll soldier's movement behaviour, as far as the alarm, hits and
// the golden pause reach it.
class enemy_movement2 : public engine::Component {
  FARSHOT_COMPONENT(enemy_movement2, engine::Component)
 public:
  int actions = 0, hits = 0;
  bool golden_bullet_start = false, is_normal_moving = true;
  void start_action() { ++actions; }
  void hit_play_2() { ++hits; }
};

}  // namespace enemy_probes
