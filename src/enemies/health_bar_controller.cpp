/*
 * Turns a health value into the scale and offset of the foreground object.
 */
#include "enemies/health_bar_controller.h"

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(health_bar_controller) {
  c.field<&Self::fg_object>("fg_object");
  c.handler<&Self::change_health>("change_health");
}

void health_bar_controller::change_health(int health) {
  if (!fg_object) return;
  const float f = engine::clamp01(static_cast<float>(health) / 100.f);
  fg_object->set_local_scale({f, 1, 1});
  // Health 50 gives f 0.5 and x -0.75; the shift makes up for the shrinking, so a bar three units
  // wide keeps its left end in place.
  fg_object->set_local_position({-1.5f * (1 - f), 0, 0});
}

}  // namespace game
