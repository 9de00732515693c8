#pragma once
// A traffic car shuttling along its route: it turns toward the next point,
// and once within 0.2 of it waits a frame and takes the following one; at
// the end of the route the route is reversed. Forward motion is another
// component's (the car moves at `speed` along its facing).
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace game {

class moving_car_script : public engine::Component {
  FARSHOT_COMPONENT(moving_car_script, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> position;
  int i = 0;
  engine::Ref<engine::Object> target_transform;
  bool stop_for_seconds = false;
  int counter = 0;
  float speed = 10;

  static constexpr float kArrival = 0.2f;

  void start() override;
  void update() override;

  void assign_pos();
  engine::Routine wait_and_assign();
};

}  // namespace game
