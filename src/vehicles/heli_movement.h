#pragma once
// The player's helicopter flying in to the first point of its path (the
// children of the object tagged "heli_wandering_pos"); once there it hands
// over to the path mover bird_movement_1 on the same object and goes quiet.
// With fewer than two path points there is nothing to fly to.
#include <vector>

#include "core/Tags.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class heli_movement : public engine::Component {
  FARSHOT_COMPONENT(heli_movement, engine::Component)
 public:
  float speed = 3.5f;
  // Entry 0 is the container itself, the path points follow in hierarchy order.
  std::vector<engine::Ref<engine::Object>> way_points;
  engine::Ref<engine::Object> target_transform;
  int counter = 0;
  bool reached = false;

  static constexpr float kArrival = 0.2f;

  void start() override;
  void update() override;

  // The object tagged tag and every object below it, depth first, the container first.
  static std::vector<engine::Ref<engine::Object>> path_below(engine::Tag tag);
};

}  // namespace game
