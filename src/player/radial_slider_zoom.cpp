#include "player/radial_slider_zoom.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/Gun.h"

namespace game {

FARSHOT_REGISTER(radial_slider_zoom) {
  c.field<&Self::_bar>("_bar");
  c.field<&Self::button>("button");
  c.handler<&Self::on_pointer_down>("on_pointer_down");
  c.handler<&Self::value_change>("value_change");
  c.handler<&Self::zoom_step>("zoom_step");
}

void radial_slider_zoom::start() {
  player_obj = engine::find_with_tag(tags::kPlayer);
  gun = engine::find_with_tag(tags::kGun);
  place_knob(0);
}

void radial_slider_zoom::on_pointer_down(int) { can_save_value = true; }

void radial_slider_zoom::release() {
  can_save_value = false;
  slider_finger_id = -1;
  if (player_obj) player_obj->send_message("now_move");
}

void radial_slider_zoom::late_update() {
  if (!can_save_value) return;
  const auto& touches = engine::input::touches();
  if (touches.empty()) {
    release();
    return;
  }
  for (const engine::Touch& t : touches) {
    if (t.phase == engine::TouchPhase::began && slider_finger_id == -1) {
      slider_finger_id = t.finger_id;
      if (player_obj) player_obj->send_message("do_not_move", t.finger_id);
      if (!touch_start) {
        start_pos_val = t.position.y;
        touch_start = true;
      }
    }
    if (t.finger_id != slider_finger_id) continue;
    if (t.phase == engine::TouchPhase::moved) {
      final_change = start_pos_val - t.position.y;
      // A first touch on the bottom row has no room to drag: no amount.
      send_amount(start_pos_val > 0 ? final_change * 100 / start_pos_val : 0);
    } else if (!t.is_down()) {
      release();
      return;
    }
  }
}

void radial_slider_zoom::zoom_step(int direction) {
  if (direction > 0 && !Gun::Zooming && player_obj) {
    player_obj->send_message("zoom_pressed");  // the scope comes up at the first step
    send_amount(std::max(_value, kStep));
    return;
  }
  send_amount(std::clamp(_value + static_cast<float>(direction) * kStep, 0.f, 99.f));
}

// To the weapon in hand: the one found at start may have been put away.
void radial_slider_zoom::send_amount(float amount) {
  value_change(amount);
  if (engine::Object* held = engine::find_with_tag(tags::kGun)) gun = held;
  if (gun) gun->send_message("fov_radial_slider_value", amount);
}

void radial_slider_zoom::value_change(float v) {
  if (v < 0 || v >= 100) return;
  _value = v;
  place_knob(v);
}

// The knob at the height a finger making this amount would be at: below the
// first touch by the amount's share of the way to the screen's bottom edge.
void radial_slider_zoom::place_knob(float amount) {
  auto* strip = object().get<engine::RectTransform>();
  if (!strip) return;
  const engine::Rect r = strip->screen_rect();
  if (r.size.y <= 0) return;
  const float zero = touch_start ? start_pos_val : r.max().y;
  const float y = std::clamp(zero * (1 - amount / 100), r.min.y, r.max().y);
  const float below_top = (r.max().y - y) / r.size.y;  // 0 at the top, 1 at the bottom
  if (_bar) _bar->fill_amount = below_top;
  if (button) {  // placed from the strip's middle, in canvas units
    const engine::Vec3 p = button->local_position();
    button->set_local_position({p.x, (0.5f - below_top) * strip->size.y, p.z});
  }
}

}  // namespace game
