#pragma once
// The radial zoom slider: a finger pressed on it and dragged down from where
// the first drag began sets the zoom amount, 0 at that point and 100 at the
// bottom edge; that finger does not turn the view meanwhile.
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

  // The bar covers 155 degrees of the circle.
  static constexpr float kArcDegrees = 155;

  void on_pointer_down(int finger);
  void value_change(float v);

  void start() override;
  void late_update() override;

 private:
  void release();
};

}  // namespace game
