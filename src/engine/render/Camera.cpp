/*
 * Turns a camera's fields and its object's pose into screen rectangles, matrices and conversions
 * between pixels and world points. The projection, the picking ray and the world-to-screen mapping
 * share the same clamped field of view and viewport rectangle, so what is drawn and what is picked
 * line up. The scissor narrows only the drawn rectangle.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Screen.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER(Camera) {
  c.field<&Self::field_of_view>("field_of_view", "vertical degrees; drawn and cast within 1..179");
  c.field<&Self::near_clip>("near_clip");
  c.field<&Self::far_clip>("far_clip");
  c.field<&Self::depth>("depth");
  c.field<&Self::culling_mask>("culling_mask");
  c.field<&Self::clear_flags>("clear_flags");
  c.field<&Self::background>("background");
  c.field<&Self::viewport>("viewport");
  c.field<&Self::scissor>("scissor", "the part of the screen drawn on; the projection stays the viewport's");
  c.field<&Self::fill_light>("fill_light");
}

Camera* Camera::main() {
  for (Object* o : find_all_with_tag(kMainCamera))
    for (Camera* c : o->get_all<Camera>())
      if (c->is_active_and_enabled()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::all_enabled() {
  auto live = world().live_components<Camera>();
  std::vector<Camera*> out(live.begin(), live.end());
  // Lower depth comes first, and the stable sort keeps cameras of equal depth in the order they
  // were listed.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

float Camera::effective_field_of_view() const { return clamp(field_of_view, kMinFieldOfView, kMaxFieldOfView); }

PixelRect Camera::pixel_rect() const {
  float w = static_cast<float>(screen::width()), h = static_cast<float>(screen::height());
  // At least one pixel each way, because aspect and the pixel conversions divide by these sizes.
  return {viewport.x * w, viewport.y * h, std::max(viewport.width * w, 1.f), std::max(viewport.height * h, 1.f)};
}

PixelRect Camera::drawn_rect() const {
  const float w = static_cast<float>(screen::width()), h = static_cast<float>(screen::height());
  const PixelRect r = pixel_rect();
  const float x0 = std::max(r.x, scissor.x * w), y0 = std::max(r.y, scissor.y * h);
  const float x1 = std::min(r.x + r.width, (scissor.x + scissor.width) * w);
  const float y1 = std::min(r.y + r.height, (scissor.y + scissor.height) * h);
  // The overlap of viewport and scissor; where they do not meet, the size is zero instead of
  // negative.
  return {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

float Camera::aspect() const {
  PixelRect r = pixel_rect();
  return r.width / r.height;
}

Mat4 Camera::view_matrix() const {
  Object& o = object();
  // Built from position and rotation alone, so the object's scale does not distort the view.
  Mat4 m = glm::translate(Mat4(1.f), o.position()) * glm::mat4_cast(o.rotation());
  return glm::inverse(m);
}

Mat4 Camera::projection_matrix() const {
  float n = std::max(near_clip, 1e-4f);
  // Far must stay beyond near or the projection divides by zero: near 0.3 with far 0.1 gives
  // 0.3003.
  float f = std::max(far_clip, n * 1.001f);
  return glm::perspectiveLH_NO(effective_field_of_view() * kDeg2Rad, aspect(), n, f);
}

Ray Camera::screen_point_to_ray(Vec2 pixel) const {
  PixelRect r = pixel_rect();
  float t = std::tan(effective_field_of_view() * 0.5f * kDeg2Rad);
  // Maps the viewport to -1..1: pixel 150 in a viewport 200 wide starting at 0 gives 0.5.
  float nx = 2.f * (pixel.x - r.x) / r.width - 1.f;
  float ny = 2.f * (pixel.y - r.y) / r.height - 1.f;
  Vec3 local(nx * t * aspect(), ny * t, 1.f);  // on the plane one unit ahead
  Quat rot = object().rotation();
  Ray ray;
  // The local point has a depth of 1, so scaling it by near_clip starts the ray on the near plane,
  // not at the camera.
  ray.origin = object().position() + rot * (local * std::max(near_clip, 0.f));
  ray.direction = glm::normalize(rot * local);
  return ray;
}

Vec3 Camera::world_to_screen_point(const Vec3& world) const {
  Vec3 local = glm::inverse(object().rotation()) * (world - object().position());
  PixelRect r = pixel_rect();
  float t = std::tan(effective_field_of_view() * 0.5f * kDeg2Rad);
  float nx = local.x / (local.z * t * aspect());
  float ny = local.y / (local.z * t);
  // The inverse of screen_point_to_ray's mapping, with the depth ahead of the camera as z. Behind
  // the camera z is negative and x and y come out mirrored, so check z before using them.
  return {r.x + (nx + 1.f) * 0.5f * r.width, r.y + (ny + 1.f) * 0.5f * r.height, local.z};
}

}  // namespace engine
