/*
 * Picks the route point and turns the car to it, while car_driver reads target_transform, speed
 * and stop_for_seconds to move it. On arrival update raises stop_for_seconds, and the routine
 * calls assign_pos a frame later to choose the next point and lower it again.
 */
#include "vehicles/moving_car_script.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(moving_car_script) {
  c.field<&Self::position>("position");
  c.field<&Self::i>("i");
  c.field<&Self::stop_for_seconds>("stop_for_seconds");
  c.field<&Self::speed>("speed");
  c.handler<&Self::assign_pos>("assign_pos");
  c.routine<&Self::wait_and_assign>("wait_and_assign");
}

namespace {
engine::Object* entry(const std::vector<engine::Ref<engine::Object>>& route, int i) {
  return i >= 0 && i < static_cast<int>(route.size()) ? route[i].get() : nullptr;
}
}  // namespace

void moving_car_script::start() { target_transform = entry(position, i); }

void moving_car_script::update() {
  engine::Object* target = target_transform.get();
  if (stop_for_seconds || !target) return;
  engine::Vec3 ahead = target->position();
  ahead.y = object().position().y;  // turn about the vertical only
  if (!engine::same_point(ahead, object().position())) object().look_at(ahead);
  if (++counter < 5) return;
  counter = 0;
  // Height counts here, unlike in the turning, so a point must lie within 0.2 of the car's own
  // height to be reached.
  if (engine::distance(object().position(), target->position()) > kArrival) return;
  stop_for_seconds = true;
  start_routine(wait_and_assign());
}

engine::Routine moving_car_script::wait_and_assign() {
  co_await engine::next_frame();
  assign_pos();
}

void moving_car_script::assign_pos() {
  // Advances only if the car still heads for entry i; otherwise the call just ends the wait.
  if (target_transform == engine::Ref<engine::Object>(entry(position, i))) {
    // On route A, B, C the step past C reverses the list to C, B, A and sets i to 0. C is the
    // target once more, counts as reached at a following check, and B comes next.
    if (++i >= static_cast<int>(position.size())) {
      i = 0;
      std::reverse(position.begin(), position.end());
    }
    target_transform = entry(position, i);
  }
  stop_for_seconds = false;
}

}  // namespace game
