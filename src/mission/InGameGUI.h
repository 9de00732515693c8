#pragma once
// The in-mission interface (on the object tagged "ingamegui", beside
// GameManager): holds the interface mode that freezes the actors while the
// mission is paused, not yet started or over.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Routine.h"

namespace game {

class InGameGUI : public engine::Component {
  FARSHOT_COMPONENT(InGameGUI, engine::Component)
 public:
  // -1 before the start, 0 playing, 1 paused, 2 mission over.
  int Mode = 0;
  int total_level_rockets = 0;
  bool can_fire = false;

  // Fire is allowed 0.3 s of game time after the mission starts.
  engine::Routine permit_to_fire();
};

}  // namespace game
