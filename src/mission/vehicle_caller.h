#pragma once
// Sends a level's vehicles in on a timetable rather than between waves: at
// the start of play it has the wave spawner schedule all of the level's
// humvees (10 s apart) and helicopters (12 s apart). For a battlefield whose
// fight is against vehicles, with no soldier waves to come between.
#include "engine/scene/ClassBuilder.h"

namespace game {

class vehicle_caller : public engine::Component {
  FARSHOT_COMPONENT(vehicle_caller, engine::Component)
 public:
  bool humvees = true;
  bool helis = true;

  void update() override;

 private:
  bool called_ = false;
};

}  // namespace game
