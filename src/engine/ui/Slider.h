#pragma once
// A value between min and max that a finger sets by pressing or dragging
// along the slider's rectangle. The fill rectangle's anchors stretch from
// the start to the value; the handle's anchors sit at the value. Changes made
// by a finger or by set_value() run on_value_changed; bindings without an
// argument receive the new value (a float).
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Binding.h"

namespace engine {

enum class SliderDirection { left_to_right, right_to_left, bottom_to_top, top_to_bottom };
template <>
struct EnumNames<SliderDirection> {
  static constexpr const char* names[] = {"left_to_right", "right_to_left", "bottom_to_top", "top_to_bottom"};
};

class Slider : public Component {
  FARSHOT_COMPONENT(Slider, Component)
 public:
  float min_value = 0;
  float max_value = 1;
  float value = 0;
  bool whole_numbers = false;
  SliderDirection direction = SliderDirection::left_to_right;
  bool interactable = true;
  Ref<Object> fill_rect;
  Ref<Object> handle_rect;
  std::vector<Binding> on_value_changed;

  // 0..1 between min and max.
  float normalized_value() const;
  void set_value(float v);
  void set_value_without_notify(float v);

  void on_pointer_down(int finger);
  void on_drag(int finger);

  // Places the fill and the handle for the current value (the interface does
  // it each frame before laying them out).
  void sync_visuals();

 private:
  float constrain(float v) const;
  void set_from_pointer(int finger);
};

}  // namespace engine
