#pragma once
// The in-mission interface (on the object tagged "ingamegui", beside
// GameManager): holds the interface mode that freezes the actors while the
// mission is paused, not yet started or over.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace game {

class InGameGUI : public engine::Component {
  FARSHOT_COMPONENT(InGameGUI, engine::Component)
 public:
  // -1 before the start, 0 playing, 1 paused, 2 mission over.
  int Mode = 0;
  int total_level_rockets = 0;
  bool can_fire = false;
  engine::Ref<engine::Text> enemies_killed_count;
  engine::Ref<engine::Text> game_end_enimies_killed_count;

  // Fire is allowed 0.3 s of game time after the mission starts.
  engine::Routine permit_to_fire();
  // The kill counters show the mission's soldier_killed (called on every death).
  void update_soldier_killed();
};

}  // namespace game
