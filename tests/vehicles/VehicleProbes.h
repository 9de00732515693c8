#pragma once
// Recorders for what vehicles send: damage to carried soldiers, the order to
// open fire, the announcer's lines, and what a ride sends to the level and
// its soldiers.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"

namespace vehicle_probes {

class DamageTaken : public engine::Component {
  FARSHOT_COMPONENT(DamageTaken, engine::Component)
 public:
  std::vector<float> amounts;
  void damage_is(float d) { amounts.push_back(d); }
};

class FireOrder : public engine::Component {
  FARSHOT_COMPONENT(FireOrder, engine::Component)
 public:
  int orders = 0;
  void start_firing() { ++orders; }
};

class Voice : public engine::Component {
  FARSHOT_COMPONENT(Voice, engine::Component)
 public:
  std::vector<std::string> lines;
  void building_blast_sound() { lines.push_back("building_blast_sound"); }
  void play_blast_shot() { lines.push_back("play_blast_shot"); }
};

// On the level environment: the groups a ride asks for.
class GroupCalls : public engine::Component {
  FARSHOT_COMPONENT(GroupCalls, engine::Component)
 public:
  int shown = 0;
  void show_enemy() { ++shown; }
};

// On a soldier: the ride's alert.
class Alerts : public engine::Component {
  FARSHOT_COMPONENT(Alerts, engine::Component)
 public:
  int actions = 0;
  void start_action() { ++actions; }
};

}  // namespace vehicle_probes
