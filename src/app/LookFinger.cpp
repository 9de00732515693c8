#include "app/LookFinger.h"

#include <cmath>

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "player/MouseLook.h"

namespace app {
namespace {

// The area in the 1280 x 800 layout: right of the zoom strip, above the
// supply buttons, below the health bar, left of the screen's middle. A
// left-handed player's HUD is mirrored, and so is the area.
constexpr float kLeft = 200, kRight = 600, kBottom = 160, kTop = 700;

engine::Vec2 to_screen(float x, float y) {
  if (game::MouseLook::look_on_right) x = engine::screen::kReferenceWidth - x;
  return {x * static_cast<float>(engine::screen::width()) / engine::screen::kReferenceWidth,
          y * static_cast<float>(engine::screen::height()) / engine::screen::kReferenceHeight};
}

}  // namespace

engine::Vec2 LookFinger::rest_point() { return to_screen((kLeft + kRight) / 2, (kBottom + kTop) / 2); }

bool LookFinger::inside_area(engine::Vec2 p) {
  const engine::Vec2 a = to_screen(kLeft, kBottom), b = to_screen(kRight, kTop);
  const engine::Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
}

void LookFinger::drag(engine::Vec2 pixels) {
  auto& script = engine::input::script();
  if (!down_) {
    at_ = rest_point();
    script.touch_down(kFinger, at_);
    down_ = true;
    return;
  }
  // A move too small to register would be dropped; the view only turns on moves.
  if (std::abs(pixels.x) < 0.01f && std::abs(pixels.y) < 0.01f) return;
  const engine::Vec2 next = at_ + pixels;
  if (!inside_area(next)) {
    lift();
    return;
  }
  at_ = next;
  script.touch_move(kFinger, at_);
}

void LookFinger::lift() {
  if (!down_) return;
  engine::input::script().touch_up(kFinger);
  down_ = false;
}

}  // namespace app
