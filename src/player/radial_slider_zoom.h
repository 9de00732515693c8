#pragma once
// The zoom strip: a finger pressed on it and dragged down from where the
// first drag began sets the zoom amount, 0 at that point and 100 at the
// bottom edge; that finger does not turn the view meanwhile. The knob sits
// where the finger is (for steps without a finger, where a finger would be)
// and the bar fills the strip down to it. The +/- buttons and the mouse
// wheel step the amount (zoom_step); a step in with the scope down raises it.
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Image;
}

namespace game {

class radial_slider_zoom : public engine::Component {
  FARSHOT_COMPONENT(radial_slider_zoom, engine::Component)
 public:
  engine::Ref<engine::Image> _bar;
  engine::Ref<engine::Object> button;
  float _value = 0;
  bool can_save_value = false;
  int slider_finger_id = -1;
  float start_pos_val = 0;
  float final_change = 0;
  bool touch_start = false;
  engine::Ref<engine::Object> player_obj;
  engine::Ref<engine::Object> gun;

  // The amount one step of the +/- buttons or the wheel changes.
  static constexpr float kStep = 12.5f;

  void on_pointer_down(int finger);
  void value_change(float v);
  void zoom_step(int direction);

  void start() override;
  void late_update() override;

 private:
  void release();
  void send_amount(float amount);
  void place_knob(float amount);
};

}  // namespace game
