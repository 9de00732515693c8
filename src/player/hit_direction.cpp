/*
 * Keeps the origin of the latest hit and a countdown. A new hit replaces the origin and refills
 * the countdown; update then derives the arrow's opacity from the share of time left and its angle
 * from the main camera's current facing.
 */
#include "player/hit_direction.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace game {

FARSHOT_REGISTER(hit_direction) {
  c.field<&Self::pivot>("pivot");
  c.field<&Self::arrow>("arrow");
  c.field<&Self::fade_seconds>("fade_seconds");
  c.handler<&Self::show_hit_from>("show_hit_from");
}

namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
}

// Compares headings on the ground plane, so height is ignored. Facing 170 and a source at -170
// differ by -340, which wraps to 20 degrees right. Without a main camera the result is 0.
float hit_direction::bearing_of(const engine::Vec3& origin) {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return 0;
  const engine::Vec3 f = cam->object().forward(), to = origin - cam->object().position();
  const float facing = std::atan2(f.x, f.z), toward = std::atan2(to.x, to.z);
  float d = (toward - facing) * kDegreesPerRadian;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

void hit_direction::start() {
  if (arrow) arrow->color.a = 0;
}

void hit_direction::show_hit_from(engine::Vec3 origin) {
  origin_ = origin;
  left_ = fade_seconds;
}

void hit_direction::update() {
  if (!arrow) return;
  left_ = std::max(0.f, left_ - engine::time().delta_time());
  // A fade time of zero or less keeps the arrow invisible and avoids the division.
  arrow->color.a = fade_seconds > 0 ? left_ / fade_seconds : 0;
  if (left_ <= 0 || !pivot) return;
  // A source to the right turns the arrow clockwise from the top.
  pivot->set_local_euler_angles({0, 0, -bearing_of(origin_)});
}

}  // namespace game
