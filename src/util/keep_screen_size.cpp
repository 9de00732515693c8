/*
 * Rescales in late_update from the scale saved at start, never from the current one, so growth
 * does not compound.
 */
#include "util/keep_screen_size.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(keep_screen_size) {
  c.field<&Self::height>("height");
  c.field<&Self::min_share>("min_share");
}

void keep_screen_size::start() { base_scale_ = object().local_scale(); }

void keep_screen_size::late_update() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam || height <= 0) return;
  const float distance = glm::length(object().position() - cam->object().position());
  // The world's height the view shows at that distance.
  const float seen = 2 * distance * std::tan(cam->effective_field_of_view() * engine::kDeg2Rad / 2);
  // At 100 units with a 60 degree view, seen is about 115.5, so the defaults give 0.05 * 115.5 /
  // 2.5, about 2.3 times.
  const float grow = std::max(1.f, min_share * seen / height);
  object().set_local_scale(base_scale_ * grow);
}

}  // namespace game
