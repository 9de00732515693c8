#pragma once
// The in-mission interface (on the object tagged "ingamegui", beside
// GameManager): holds the interface mode that freezes the actors while the
// mission is paused, not yet started or over.
#include "engine/scene/ClassBuilder.h"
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
  int total_rocket_pack = 0;
  engine::Ref<engine::Object> out_of_rockets;
  engine::Ref<engine::Text> rocket_count;

  // Fire is allowed 0.3 s of game time after the mission starts.
  engine::Routine permit_to_fire();

  // The launcher's rockets.
  void update_rocket_value(int rockets);
  void rocket_finished();
  void rocket_used();
};

}  // namespace game
