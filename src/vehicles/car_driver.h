#pragma once
// Drives a traffic car forward: along its facing at the moving_car_script's
// speed, never past the route point it heads for, and not at all while the
// car waits at a point. moving_car_script does the turning and the route.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class moving_car_script;

class car_driver : public engine::Component {
  FARSHOT_COMPONENT(car_driver, engine::Component)
 public:
  void start() override;
  void update() override;

 private:
  engine::Ref<moving_car_script> route_;
};

}  // namespace game
