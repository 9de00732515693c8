#pragma once
// The player's boat ride (waypoints under "boat_wandering_pos"): enemy groups
// show only at an interjection point reached during a speed boost.
#include "core/Tags.h"
#include "vehicles/bird_movement_base.h"

namespace game {

class bird_movement_Boat : public bird_movement_base {
  FARSHOT_COMPONENT(bird_movement_Boat, bird_movement_base)

 protected:
  engine::Tag container_tag() const override { return tags::kBoatWanderingPos; }
  bool shows_enemy_at_every_point() const override { return false; }
};

}  // namespace game
