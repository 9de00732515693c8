#pragma once
// The player's advance through a chain of stand points, one per wave: the
// points are the children of the object tagged "player_move_points" (entry 0
// of move_points is the container itself, never a destination). Each
// "move_to_next_point" runs the player to the next point with the gun in its
// running pose; within 20 units of the point the gun is ready again, and on
// arrival the view takes the point's yaw limits and vehicle guns aim at the
// new place. At start the player runs to the first point.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class Gun;

class Player_move_assult : public engine::Component {
  FARSHOT_COMPONENT(Player_move_assult, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> move_points;
  int current_point = 0;
  bool start_moving = false;
  engine::Ref<Gun> gun;

  static constexpr float kSpeed = 20;
  static constexpr float kReadyDistance = 20;

  void start() override;
  void update() override;

  void move_to_next_point();

 private:
  void arrive(engine::Object& point);
  bool gun_ready_ = false;  // the gun has been readied during this move
};

}  // namespace game
