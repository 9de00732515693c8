#include "player/radial_slider_zoom.h"

#include "core/Tags.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace game {

FARSHOT_REGISTER(radial_slider_zoom) {
  c.field<&Self::_bar>("_bar");
  c.field<&Self::button>("button");
  c.handler<&Self::on_pointer_down>("on_pointer_down");
  c.handler<&Self::value_change>("value_change");
}

void radial_slider_zoom::start() {
  player_obj = engine::find_with_tag(tags::kPlayer);
  gun = engine::find_with_tag(tags::kGun);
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
      const float amount = start_pos_val > 0 ? final_change * 100 / start_pos_val : 0;
      value_change(amount);
      if (gun) gun->send_message("fov_radial_slider_value", amount);
    } else if (!t.is_down()) {
      release();
      return;
    }
  }
}

void radial_slider_zoom::value_change(float v) {
  if (v < 0 || v >= 100) return;
  _value = v;
  const float fill = v / 100 * kArcDegrees / 360;
  if (_bar) _bar->fill_amount = fill;
  if (button) button->set_local_euler_angles({0, 0, -(fill * 360)});
}

}  // namespace game
