/*
 * Picks the axis by comparing `rotate_along` each frame, so a changed value takes effect at once.
 */
#include "util/rotate.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {

FARSHOT_REGISTER(rotate) {
  c.field<&Self::rotate_along>("rotate_along");
  c.field<&Self::speed>("speed");
}

void rotate::update() {
  const float step = speed * engine::time().delta_time();
  if (rotate_along == "y") {
    // At 60 frames a second, speed 10 turns 600 degrees a second here but 10 on the other axes.
    object().rotate({0, speed, 0});  // per frame, as the data was tuned
  } else if (rotate_along == "x") {
    object().rotate({step, 0, 0});
  } else if (rotate_along == "z") {
    object().rotate({0, 0, step});
  } else if (rotate_along == "-x") {
    object().rotate({-step, 0, 0});
  } else if (rotate_along == "-z") {
    object().rotate({0, 0, -step});
  } else {
    // Other values, "-y" included, turn nothing and log every frame.
    engine::log::info("please! check your cordinate for rotating for " + object().name());
  }
}

}  // namespace game
