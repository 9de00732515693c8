/*
 * Moves the car each frame by reading the target, speed and wait flag of the moving_car_script
 * found at start; without that script it stands still.
 */
#include "vehicles/car_driver.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "vehicles/moving_car_script.h"

namespace game {

FARSHOT_REGISTER(car_driver) {}

void car_driver::start() { route_ = object().get<moving_car_script>(); }

void car_driver::update() {
  moving_car_script* route = route_.get();
  if (!route || route->stop_for_seconds || !route->enabled()) return;
  engine::Object* target = route->target_transform.get();
  if (!target) return;
  engine::Vec3 ahead = target->position();
  ahead.y = object().position().y;
  const float left = engine::distance(object().position(), ahead);
  // Capped at the ground distance left: speed 10 over 0.1 s gives 1, but with 0.4 left the step is
  // 0.4.
  const float step = std::min(route->speed * engine::time().delta_time(), left);
  object().set_position(object().position() + object().forward() * step);
}

}  // namespace game
