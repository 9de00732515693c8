#pragma once
// The player's boat ride (waypoints under "boat_wandering_pos"): enemy groups
// show only at an interjection point reached during a speed boost.
#include "vehicles/bird_movement_base.h"

namespace game {

class bird_movement_Boat : public bird_movement_base {
  FARSHOT_COMPONENT(bird_movement_Boat, bird_movement_base)

 protected:
  std::string_view container_tag() const override { return "boat_wandering_pos"; }
  bool shows_enemy_at_every_point() const override { return false; }
};

}  // namespace game
