/*
 * Turns a finger's place on the slider into a value, and the value into anchors for the fill and
 * the handle. Both pointer handlers take the same path: the touch becomes a fraction of the
 * rectangle, then a value between the limits, and set_value() stores it and runs the bindings. The
 * way back is sync_visuals(), which reads the stored value and writes anchors, so it has to run
 * before the fill and handle are placed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiLayout.h"

namespace engine {

FARSHOT_REGISTER(Slider) {
  c.field<&Self::min_value>("min_value");
  c.field<&Self::max_value>("max_value");
  c.field<&Self::value>("value");
  c.field<&Self::whole_numbers>("whole_numbers");
  c.field<&Self::direction>("direction");
  c.field<&Self::interactable>("interactable");
  c.field<&Self::fill_rect>("fill_rect");
  c.field<&Self::handle_rect>("handle_rect");
  c.field<&Self::on_value_changed>("on_value_changed");
  c.handler<&Self::on_pointer_down>("on_pointer_down");
  c.handler<&Self::on_drag>("on_drag");
  c.handler<&Self::set_value>("set_value");
}

// std::clamp needs its lower limit first, so the limits are sorted here; a slider with min 10 and
// max 0 is legal.
float Slider::constrain(float v) const {
  float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  v = std::clamp(v, lo, hi);
  return whole_numbers ? std::round(v) : v;
}

// The public field may be written without set_value(), hence the constrain() on reading. Swapped
// limits still work: min 10, max 0, value 7.5 gives -2.5 / -10 = 0.25. Equal limits would divide
// by zero and give 0 instead.
float Slider::normalized_value() const {
  if (max_value == min_value) return 0;
  return std::clamp((constrain(value) - min_value) / (max_value - min_value), 0.f, 1.f);
}

void Slider::set_value_without_notify(float v) { value = constrain(v); }

// The comparison follows the constraint, so with whole numbers a drag from 2.1 to 2.4 runs no
// binding. The value is stored first, so bindings that read the slider see the new one.
void Slider::set_value(float v) {
  float next = constrain(v);
  if (next == value) return;
  value = next;
  invoke_all(on_value_changed, Value(value));
}

void Slider::set_from_pointer(int finger) {
  if (!interactable || !is_active_and_enabled()) return;
  const Touch* t = input::find_touch(finger);
  ElementGeometry g;
  // Geometry is computed afresh from the canvas down, not taken from the frame's layout.
  if (!t || !UiLayout::geometry(object(), g)) return;
  Vec2 n = g.to_normalized(t->position);
  float along = 0;
  switch (direction) {
    case SliderDirection::left_to_right:
      along = n.x;
      break;
    case SliderDirection::right_to_left:
      along = 1 - n.x;
      break;
    case SliderDirection::bottom_to_top:
      along = n.y;
      break;
    case SliderDirection::top_to_bottom:
      along = 1 - n.y;
      break;
  }
  // A finger beyond the rectangle gives the nearest end. Right to left over 0..10, a touch at n.x
  // = 0.25 gives 0.75 and so 7.5.
  set_value(min_value + std::clamp(along, 0.f, 1.f) * (max_value - min_value));
}

void Slider::on_pointer_down(int finger) { set_from_pointer(finger); }
void Slider::on_drag(int finger) { set_from_pointer(finger); }

void Slider::sync_visuals() {
  float v = normalized_value();
  int axis = direction == SliderDirection::left_to_right || direction == SliderDirection::right_to_left ? 0 : 1;
  bool reversed = direction == SliderDirection::right_to_left || direction == SliderDirection::top_to_bottom;
  if (Object* f = fill_rect.get())
    if (auto* rt = f->get<RectTransform>()) {
      // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the anchors of the other axis
      // stay as they are.
      rt->anchor_min[axis] = reversed ? 1 - v : 0;
      rt->anchor_max[axis] = reversed ? 1 : v;
    }
  if (Object* h = handle_rect.get())
    if (auto* rt = h->get<RectTransform>()) rt->anchor_min[axis] = rt->anchor_max[axis] = reversed ? 1 - v : v;
}

}  // namespace engine
