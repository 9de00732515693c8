#pragma once
// Recorders for what vehicles send: damage to carried soldiers, the order to
// open fire, and the announcer's lines.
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

}  // namespace vehicle_probes
