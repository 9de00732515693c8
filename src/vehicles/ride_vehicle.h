#pragma once
// The vehicle the player rides in (the object tagged "player_heli"): it keeps
// under the player, at the player's feet, and turns to face the way the
// player travels, banking a little into turns. The bodies of the helicopter
// or the boat join it from the battlefield (go_into_heli), so a level
// without a ride leaves it empty.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class ride_vehicle : public engine::Component {
  FARSHOT_COMPONENT(ride_vehicle, engine::Component)
 public:
  float turn_speed = 60;  // degrees a second toward the direction of travel
  float bank = 0;         // degrees of roll per degree a second of turning
  float max_bank = 15;

  void start() override;
  void late_update() override;

  float yaw() const { return yaw_; }

 private:
  engine::Ref<engine::Object> player_;
  engine::Vec3 last_{0.f};
  float yaw_ = 0;
  float roll_ = 0;
};

}  // namespace game
