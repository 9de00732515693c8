#pragma once
// What a waypoint of the player's ride (or a stand point of an advance) asks
// for: the ride's speed toward it, whether arriving there alerts every
// soldier or loses the mission, whether it ends a speed boost, and the yaw
// limits of the view while the player stands there.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class speed_giver : public engine::Component {
  FARSHOT_COMPONENT(speed_giver, engine::Component)
 public:
  float speed = 5;
  bool can_alert = false;
  bool can_fail_level = false;
  bool interjection_point = false;
  // Degrees: x the yaw maximum, y the yaw minimum. Unlimited unless set.
  engine::Vec2 limits{360, -360};
};

}  // namespace game
