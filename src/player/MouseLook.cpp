#include "player/MouseLook.h"

#include <algorithm>
#include <cmath>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"

namespace game {
namespace {
constexpr float kDegreesPerRadian = 57.2957795f;

float field_of_view() {
  const engine::Camera* cam = engine::Camera::main();
  return cam ? cam->field_of_view : MouseLook::kUnscopedFieldOfView;
}

float tan_half(float degrees) { return std::tan(std::clamp(degrees, 0.1f, 179.f) * 0.5f / kDegreesPerRadian); }

// The law's first factor: a narrower view turns more slowly. A pixel of the
// screen spans an angle in proportion to the tangent of half the view, so
// with the scope up the turn follows that tangent, matched to the unscoped
// view's turn: the same drag moves a target the same distance on the screen
// at every zoom step.
float field_of_view_share() {
  const float fov = field_of_view();
  if (!Gun::Zooming) return fov / 600;
  constexpr float unscoped = MouseLook::kUnscopedFieldOfView;
  return unscoped / 600 * tan_half(fov) / tan_half(unscoped) * MouseLook::scope_sensitivity;
}
}  // namespace

FARSHOT_REGISTER(MouseLook) {
  c.field<&Self::axes>("axes");
  c.field<&Self::sensitivityX>("sensitivityX");
  c.field<&Self::sensitivityY>("sensitivityY");
  c.field<&Self::minimumX>("minimumX");
  c.field<&Self::maximumX>("maximumX");
  c.field<&Self::minimumY>("minimumY");
  c.field<&Self::maximumY>("maximumY");
  c.field<&Self::noiseX>("noiseX");
  c.field<&Self::noiseY>("noiseY");
  c.field<&Self::ease_seconds>("ease_seconds");
  c.field<&Self::pad_pixels_per_second>("pad_pixels_per_second");
  c.field<&Self::pad_dead_zone>("pad_dead_zone");
  c.handler<&Self::do_not_move>("do_not_move");
  c.handler<&Self::now_move>("now_move");
  c.handler<&Self::new_limits_set>("new_limits_set");
}

float MouseLook::degrees_per_pixel() { return degrees_per_pixel_xy().x; }

engine::Vec2 MouseLook::degrees_per_pixel_xy() {
  const float k = field_of_view_share() * sensitivity;
  return {k * sensitivity_x, k * sensitivity_y * (invert_y ? -1.f : 1.f)};
}

engine::Vec2 MouseLook::pixels_for_turn(engine::Vec2 degrees) {
  const engine::Vec2 k = degrees_per_pixel_xy();
  auto over = [](float d, float per) { return std::abs(per) > 1e-6f ? d / per : 0.f; };
  return {over(degrees.x, k.x), over(degrees.y, k.y)};
}

void MouseLook::new_limits_set(engine::Vec3 v) {
  minimumX = x_min_limit = v.y;
  maximumX = x_max_limit = v.x;
}

void MouseLook::start() {
  if (has(keys::sen_value.name)) sensitivity = get(keys::sen_value);
  x_max_limit = maximumX;
  x_min_limit = minimumX;
  y_min_limit = minimumY;
  y_max_limit = maximumY;
  minimumY = -40;
  maximumY = 40;
  engine::Object* hud = engine::find_with_tag(tags::kInGameGui);
  gui_script = hud ? hud->get<InGameGUI>() : nullptr;
  // The view starts where its object faces (roll dropped).
  const engine::Vec3 f = object().local_rotation() * engine::vec::forward;
  rotationX = rotationXtemp = std::atan2(f.x, f.z) * kDegreesPerRadian;
  rotationY = rotationYtemp = std::asin(std::clamp(f.y, -1.f, 1.f)) * kDegreesPerRadian;
  ease_view();
}

void MouseLook::late_update() {
  if (gui_script && gui_script->Mode != 0) return;
  engine::Vec2 pixels = finger_moves() + stick_moves();
  if (engine::input::cursor_locked()) pixels += engine::input::mouse_delta();
  if (pixels != engine::Vec2(0.f)) add_turn(pixels);
  clamp_targets();
  ease_view();
}

// The look finger's movement this frame; it takes and frees the finger.
engine::Vec2 MouseLook::finger_moves() {
  const auto& touches = engine::input::touches();
  if (touches.empty()) slider_finger_id = -1;
  const float half_width = static_cast<float>(engine::screen::width()) * 0.5f;
  auto on_look_half = [&](engine::Vec2 p) { return look_on_right ? p.x >= half_width : p.x < half_width; };
  engine::Vec2 moved{0.f};
  for (const engine::Touch& t : touches) {
    if (t.finger_id == slider_finger_id_not_move) continue;
    if (t.phase == engine::TouchPhase::began && slider_finger_id == -1 && on_look_half(t.position))
      slider_finger_id = t.finger_id;
    if (t.finger_id != slider_finger_id) continue;
    if (t.phase == engine::TouchPhase::moved) moved += t.delta_position;
    if (!t.is_down()) slider_finger_id = -1;
  }
  return moved;
}

// Pixels a second from the right stick (up is up, as with the mouse), eased
// past the dead zone: a light tilt aims finely, a full one turns quickly.
engine::Vec2 MouseLook::stick_moves() const {
  const engine::Vec2 stick{engine::input::pad_axis("rightx"), -engine::input::pad_axis("righty")};
  const float tilt = std::min(glm::length(stick), 1.f);
  if (tilt <= pad_dead_zone) return engine::Vec2(0.f);
  const float past = (tilt - pad_dead_zone) / (1 - pad_dead_zone);
  return glm::normalize(stick) * (past * past * pad_pixels_per_second * engine::time().unscaled_delta_time());
}

void MouseLook::add_turn(engine::Vec2 pixels) {
  if (axes == RotationAxes::MouseXAndY) {
    sensitivityX = sensitivityY = field_of_view_share();
    const engine::Vec2 k = degrees_per_pixel_xy();
    rotationXtemp += pixels.x * k.x;
    rotationYtemp += pixels.y * k.y;
  }
  if (get(keys::tut) == 1 && !once) {
    once = true;
    if (engine::Object* tutorial = engine::find_with_tag(tags::kTutorial)) tutorial->send_message("Zoom_tut");
  }
}

// The target pitch stays where the view can follow it: a target beyond the
// view's own limits would have to be dragged back before the view moved.
void MouseLook::clamp_targets() {
  rotationXtemp = engine::clamp(rotationXtemp, x_min_limit, x_max_limit);
  const float low = std::max(y_min_limit, minimumY), high = std::min(y_max_limit, maximumY);
  rotationYtemp = engine::clamp(rotationYtemp, std::min(low, high), high);
}

void MouseLook::ease_view() {
  const float dt = engine::time().delta_time();
  const float step = ease_seconds > 0 ? 1 - std::exp(-dt / ease_seconds) : 1.f;
  rotationX += (rotationXtemp - rotationX) * step;
  rotationY += (rotationYtemp - rotationY) * step;
  rotationY = engine::clamp(rotationY, minimumY, maximumY);
  object().set_local_rotation(engine::euler(-rotationY, rotationX, 0));
}

}  // namespace game
