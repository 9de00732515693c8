#pragma once
// Turns touches into pointer messages for interface elements. Each message
// goes to the first object, from the element hit up through its ancestors,
// with an active and enabled component answering it, and only to those
// components. The argument is the finger id (int); handlers may read the
// touch with input::find_touch(id) and the press with UISystem::pointer(id).
//
//   on_pointer_down   a finger goes down on the element
//   on_pointer_up     that finger lifts (sent to the object that took the down)
//   on_pointer_click  it lifts over the same clickable object it went down on
//   on_begin_drag, on_drag, on_end_drag
//                     the finger moves more than kDragThreshold pixels; a drag
//                     taken by another object (a scroll view around a
//                     button) ends the press: up is sent and no click follows
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;
class UiLayout;

struct PointerState {
  int finger = -1;
  Vec2 press_position{0.f};
  Ref<Object> press;  // took on_pointer_down (or the click target)
  Ref<Object> click;
  Ref<Object> drag;
  bool dragging = false;
};

class PointerDispatcher {
 public:
  static constexpr float kDragThreshold = 8.f;

  void process(const std::vector<Touch>& touches, const UiLayout& layout);
  const PointerState* pointer(int finger) const;
  void clear() { pointers_.clear(); }

 private:
  void begin(const Touch& t, const UiLayout& layout);
  void move(PointerState& p, const Touch& t);
  void finish(PointerState& p, const Touch* t, const UiLayout& layout);
  std::vector<PointerState> pointers_;
};

}  // namespace engine
