#pragma once
// The player's helicopter ride (waypoints under "heli_wandering_pos"): every
// waypoint it heads for shows the next enemy group.
#include "core/Tags.h"
#include "vehicles/bird_movement_base.h"

namespace game {

class bird_movement_1 : public bird_movement_base {
  FARSHOT_COMPONENT(bird_movement_1, bird_movement_base)

 protected:
  engine::Tag container_tag() const override { return tags::kHeliWanderingPos; }
  bool shows_enemy_at_every_point() const override { return true; }
};

}  // namespace game
