#pragma once
// The player's ride along a closed loop of waypoints: the children of a
// container object (entry 0 of way_points is the container itself). The ride
// turns toward its next waypoint and moves along its facing; each waypoint's
// speed_giver sets the speed toward it and may alert every soldier or lose
// the mission on arrival. "increase_speed" boosts the ride until the next
// interjection point, which releases one more enemy group.
//
// The ride keeps its own facing: the player's look turns the player object
// freely while the ride goes on along its path.
//
// bird_movement_1 (helicopter) releases an enemy group at every waypoint;
// bird_movement_Boat only at an interjection point reached during a boost.
#include <string_view>
#include <vector>

#include "core/Tags.h"
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class bird_movement_base : public engine::Component {
  FARSHOT_COMPONENT(bird_movement_base, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> way_points;
  int rand_pt = 0;
  int current_pt = -1;
  engine::Vec3 current_target{0.f};
  bool is_moving = false;
  float chasing_speed = 10;
  float damping = 0.9f;
  int frame_counter = 0;
  bool slow_speed = false;
  bool increase_speed_bool = false;
  bool can_alert_local = false;
  bool can_fail_level_local = false;

  static constexpr float kArrival = 3.3f;
  static constexpr float kBoostSpeed = 10;

  void start() override;
  void update() override;

  void increase_speed();
  void next_pt();

  // The direction the ride travels, whatever the player looks at.
  const engine::Quat& heading() const { return heading_; }

 protected:
  bird_movement_base() = default;
  // The tag of the waypoint container this ride follows.
  virtual engine::Tag container_tag() const = 0;
  // The helicopter shows the next enemy group at every waypoint it heads for.
  virtual bool shows_enemy_at_every_point() const = 0;

 private:
  void arrived(bool with_effects);
  engine::Quat heading_ = engine::identity_rotation();
};

}  // namespace game
