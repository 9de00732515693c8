/*
 * Follows each finger from press to release and sends handler messages to the objects that took
 * part. The press fixes the targets for press, click and drag; later movement and release use
 * those, not whatever is under the finger by then, except that a click also checks the release
 * point. State is held in pointers_, one entry for each finger being followed.
 */
#include "engine/ui/detail/PointerDispatcher.h"

#include "engine/scene/Name.h"
#include "engine/scene/Object.h"
#include "engine/ui/detail/UiLayout.h"

namespace engine {
namespace {

const Name kDown("on_pointer_down"), kUp("on_pointer_up"), kClick("on_pointer_click");
const Name kBeginDrag("on_begin_drag"), kDrag("on_drag"), kEndDrag("on_end_drag");

bool answers(const Object& o, Name method) {
  for (auto& c : o.components())
    if (c->is_active_and_enabled() && c->class_info().handler(method)) return true;
  return false;
}

Object* handler_up(Object* from, Name method) {
  for (Object* o = from; o; o = o->parent())
    if (answers(*o, method)) return o;
  return nullptr;
}

// Handlers may destroy the object or change its components, so the reference is tested and the
// size read again before each step.
void send(Object* o, Name method, int finger) {
  if (!o) return;
  Ref<Object> alive(o);
  Value arg(finger);
  for (std::size_t i = 0; alive && i < o->components().size(); ++i) {
    Component& c = *o->components()[i];
    if (!c.is_active_and_enabled()) continue;
    if (const HandlerInfo* h = c.class_info().handler(method)) h->invoke(c, arg);
  }
}

}  // namespace

const PointerState* PointerDispatcher::pointer(int finger) const {
  for (const PointerState& p : pointers_)
    if (p.finger == finger) return &p;
  return nullptr;
}

void PointerDispatcher::process(const std::vector<Touch>& touches, const UiLayout& layout) {
  // Pointers whose finger vanished without ending are cancelled.
  for (std::size_t i = pointers_.size(); i-- > 0;) {
    bool present = false;
    for (const Touch& t : touches) present = present || t.finger_id == pointers_[i].finger;
    if (!present) {
      // The state is copied and erased before finish() sends messages, so handlers no longer find
      // this pointer and the copy stays valid whatever they do to the list.
      PointerState p = pointers_[i];
      pointers_.erase(pointers_.begin() + long(i));
      finish(p, nullptr, layout);
    }
  }
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::began) {
      begin(t, layout);
      continue;
    }
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const PointerState& p) { return p.finger == t.finger_id; });
    if (it == pointers_.end()) continue;
    if (t.phase == TouchPhase::moved) move(*it, t);
    if (!t.is_down()) {
      PointerState p = *it;
      pointers_.erase(it);
      finish(p, &t, layout);
    }
  }
}

void PointerDispatcher::begin(const Touch& t, const UiLayout& layout) {
  PointerState p;
  p.finger = t.finger_id;
  p.press_position = t.position;
  Object* hit = layout.raycast(t.position);
  Object* down = handler_up(hit, kDown);
  p.click = handler_up(hit, kClick);
  p.drag = handler_up(hit, kDrag);
  // A clickable object without a down handler still counts as pressed, so it receives the up
  // message.
  p.press = down ? down : p.click.get();
  // Stored before sending, so the down handler can already look up its pointer.
  pointers_.push_back(p);
  send(down, kDown, t.finger_id);
}

void PointerDispatcher::move(PointerState& p, const Touch& t) {
  Object* drag = p.drag.get();
  if (!drag) return;
  if (!p.dragging) {
    // From (100, 100), a move to (106, 104) is about 7.2 pixels and waits; (106, 106) is about 8.5
    // and starts the drag.
    if (glm::length(t.position - p.press_position) < kDragThreshold) return;
    p.dragging = true;
    // When the pressed object itself takes the drag, press and click are kept, so a click may
    // still follow the drag.
    if (p.press.get() != drag) {
      send(p.press.get(), kUp, p.finger);
      p.press = nullptr;
      p.click = nullptr;
    }
    send(drag, kBeginDrag, p.finger);
  }
  send(drag, kDrag, p.finger);
}

// The order is up, click, end of drag. A null touch means the finger vanished: the press and drag
// are closed but no click is sent.
void PointerDispatcher::finish(PointerState& p, const Touch* t, const UiLayout& layout) {
  send(p.press.get(), kUp, p.finger);
  if (t && t->phase == TouchPhase::ended && p.click) {
    // Looking up through the ancestors lets a release over any child of the button count, unless a
    // nearer object answers clicks.
    Object* over = handler_up(layout.raycast(t->position), kClick);
    if (over == p.click.get()) send(over, kClick, p.finger);
  }
  if (p.dragging) send(p.drag.get(), kEndDrag, p.finger);
}

}  // namespace engine
