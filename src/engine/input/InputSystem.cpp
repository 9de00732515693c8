/*
 * Turns a frame's events into the touch, key, mouse and pad state that the const queries read.
 * begin_frame first ages the old state, then sends carried, SDL, pushed and scripted events, in
 * that order, through apply, which hands each one to the handler for its kind. A handler that
 * returns false has refused the event for this frame; it goes to carried_ and is tried first next
 * frame. Mouse events pass through the touch code before they change the mouse's own state.
 * touches_ and slots_ are parallel, so both must grow and shrink together. Trigger buttons are
 * worked out last, from the axes.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(InputSystem);

namespace {

using Kind = InputEvent::Kind;

// Taps closer than this in time and space count as one multi-tap.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 40.f;

// The key names must match the lower-case names that key events carry. The mouse numbers index
// mouse_ with no range check, so they must stay within 0 to 2.
struct Binding {
  const char* name;
  std::vector<const char*> keys;
  std::vector<int> mouse;
};

const std::vector<Binding>& buttons() {
  static const std::vector<Binding> b = {
      {"Fire1", {"left ctrl"}, {0}}, {"Fire2", {"left alt"}, {1}}, {"Aim", {"left shift"}, {1}},
      {"Jump", {"space"}, {}},       {"Submit", {"return"}, {}},   {"Cancel", {"escape"}, {}},
  };
  return b;
}

bool is_touch(Kind k) {
  return k == Kind::touch_down || k == Kind::touch_move || k == Kind::touch_up || k == Kind::touch_cancel;
}

// The wheel is included so that it keeps its place behind a waiting click, though apply itself
// never refuses it.
bool is_mouse(Kind k) {
  return k == Kind::mouse_move || k == Kind::mouse_down || k == Kind::mouse_up || k == Kind::wheel;
}

// Pad axes are left out: they are never refused, so they never wait.
bool is_button(Kind k) {
  return k == Kind::key_down || k == Kind::key_up || k == Kind::pad_button_down || k == Kind::pad_button_up;
}

// Keys and pad buttons wait in one set: a pad's "a" is not the key "a".
std::string waiting_name(const InputEvent& e) {
  return e.kind == Kind::pad_button_down || e.kind == Kind::pad_button_up ? "pad:" + e.key : e.key;
}

// A stick moved this far (or a trigger pressed this far) means the player uses the gamepad; less is drift.
constexpr float kPadInUse = 0.35f;
// A trigger counts as held from half way, and as let go below this.
constexpr float kTriggerDown = 0.5f, kTriggerUp = 0.3f;
// Each name serves both as an axis in pad_axes_ and as a button in pad_buttons_.
constexpr const char* kTriggers[] = {"lefttrigger", "righttrigger"};

// The mouse's own finger number among the touches of its source.
constexpr std::int64_t kMouseFinger = 0;

}  // namespace

void InputSystem::begin_frame() {
  roll_forward();
  lift_mouse_finger_when_locked();
  std::vector<InputEvent> events = std::move(carried_);
  // A moved-from vector has no promised contents, so it is emptied before the loop adds to it.
  carried_.clear();
  poll_sdl_events(events);
  for (auto& e : injected_) events.push_back(std::move(e));
  injected_.clear();
  script_.emit(time().real_time(), events);

  // Once one event of a finger or key waits, the later ones wait behind it.
  std::set<std::pair<int, std::int64_t>> waiting_fingers;
  std::set<std::string> waiting_keys;
  bool mouse_waiting = false;
  for (InputEvent& e : events) {
    // Raw finger numbers are only distinct within one source, so the source is part of the
    // identity.
    std::pair<int, std::int64_t> finger{int(e.source), e.finger};
    if ((is_touch(e.kind) && waiting_fingers.count(finger)) || (is_mouse(e.kind) && mouse_waiting)) {
      carried_.push_back(std::move(e));
      continue;
    }
    if (is_button(e.kind) && waiting_keys.count(waiting_name(e))) {
      carried_.push_back(std::move(e));
      continue;
    }
    if (apply(e)) continue;
    // Only touches, mouse events, keys and pad buttons get here; axes, focus and quit are always
    // accepted. The whole mouse waits as one, so a move cannot overtake the click before it.
    if (is_touch(e.kind))
      waiting_fingers.insert(finger);
    else if (is_mouse(e.kind))
      mouse_waiting = true;
    else
      waiting_keys.insert(waiting_name(e));
    carried_.push_back(std::move(e));
  }
  // Runs after the loop so that it judges each trigger by its last value this frame.
  update_trigger_buttons();
}

void InputSystem::roll_forward() {
  // Going backwards keeps the indices still to be visited valid while entries are erased, and the
  // survivors keep the order in which they began.
  for (std::size_t i = touches_.size(); i-- > 0;) {
    if (!touches_[i].is_down()) {
      touches_.erase(touches_.begin() + long(i));
      slots_.erase(slots_.begin() + long(i));
    }
  }
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    touches_[i].phase = TouchPhase::stationary;
    touches_[i].delta_position = Vec2(0.f);
    // Later moves measure their delta from here, so this must be taken before any event of the new
    // frame is applied.
    slots_[i].frame_start = touches_[i].position;
  }
  for (auto it = keys_.begin(); it != keys_.end();) {
    it->second.down = it->second.up = false;
    // A key that is not held has now shown its release for a full frame, so its entry can go; a
    // missing entry reads as not held.
    it = it->second.held ? std::next(it) : keys_.erase(it);
  }
  for (auto it = pad_buttons_.begin(); it != pad_buttons_.end();) {
    it->second.down = it->second.up = false;
    it = it->second.held ? std::next(it) : pad_buttons_.erase(it);
  }
  for (KeyState& m : mouse_) m.down = m.up = false;
  mouse_delta_ = Vec2(0.f);
  wheel_ = 0;
}

bool InputSystem::apply(const InputEvent& e) {
  switch (e.kind) {
    case Kind::touch_down:
    case Kind::touch_move:
    case Kind::touch_up:
    case Kind::touch_cancel:
      return apply_touch(e);
    case Kind::key_down:
    case Kind::key_up:
      return apply_key(e);
    case Kind::pad_button_down:
    case Kind::pad_button_up:
    case Kind::pad_axis:
      return apply_pad(e);
    case Kind::focus_lost:
    case Kind::focus_gained:
      application::set_focused(e.kind == Kind::focus_gained);
      return true;
    case Kind::quit:
      application::quit();
      return true;
    case Kind::wheel:
      // Adds up, since several wheel events can arrive in one frame.
      wheel_ += e.wheel;
      using_mouse_ = true;
      return true;
    default:
      return apply_mouse(e);
  }
}

// Also finds a finger that ended this frame, because its slot stays until the next roll_forward.
// Returns -1 when the finger is unknown.
int InputSystem::find_slot(InputEvent::Source source, std::int64_t raw) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].source == source && slots_[i].raw == raw) return int(i);
  return -1;
}

// Ended touches still count as used until roll_forward drops them, so two touches in one frame
// never share an id. With 0 and 2 taken the result is 1.
int InputSystem::free_finger_id() const {
  for (int id = 0;; ++id) {
    bool used = std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.finger_id == id; });
    if (!used) return id;
  }
}

bool InputSystem::apply_touch(const InputEvent& e) {
  // A finger made from the mouse's left button must not make the player look like a touch screen
  // user.
  if (e.source != InputEvent::Source::mouse) using_mouse_ = false;
  using_gamepad_ = false;
  int i = find_slot(e.source, e.finger);
  if (e.kind == Kind::touch_down) {
    // A second down for a finger that is already down is accepted and ignored.
    if (i >= 0) return touches_[i].is_down();  // lifted this frame: down again next frame
    Touch t;
    t.finger_id = free_finger_id();
    t.phase = TouchPhase::began;
    t.position = e.position;
    double now = time().real_time();
    // Time runs from the last lift to this press, and distance from where that finger lifted.
    // After a lift at 2.0 s, a press at 2.4 s and 30 pixels away counts as the second tap; at 2.6
    // s the count starts again at 1. The negative start value means no tap yet.
    bool again = last_tap_time_ >= 0 && now - last_tap_time_ <= kMultiTapSeconds &&
                 glm::length(e.position - last_tap_position_) <= kMultiTapPixels;
    t.tap_count = again ? last_tap_count_ + 1 : 1;
    touches_.push_back(t);
    slots_.push_back({e.source, e.finger, e.position});
    return true;
  }
  if (i < 0) return true;  // nothing to move or lift
  Touch& t = touches_[i];
  // The finger ended earlier this frame. The event waits, and unless a new down comes first it
  // finds no slot next frame and is dropped.
  if (!t.is_down()) return false;
  if (e.has_position) {
    t.position = e.position;
    // Measured from the frame's start and not from the last event, so moves from 100 to 110 and
    // then 125 give 25. A touch that began this frame keeps zero.
    if (t.phase != TouchPhase::began) t.delta_position = t.position - slots_[i].frame_start;
  }
  if (e.kind == Kind::touch_move) {
    if (t.phase != TouchPhase::began && t.delta_position != Vec2(0.f)) t.phase = TouchPhase::moved;
    return true;
  }
  if (t.phase == TouchPhase::began) return false;  // let the frame show it began
  t.phase = e.kind == Kind::touch_up ? TouchPhase::ended : TouchPhase::cancelled;
  // A cancelled touch is not a tap and leaves the multi-tap record alone.
  if (e.kind == Kind::touch_up) {
    last_tap_time_ = time().real_time();
    last_tap_position_ = t.position;
    last_tap_count_ = t.tap_count;
  }
  return true;
}

// False when the change would hide one made earlier this frame.
bool InputSystem::press(KeyState& k, bool down) {
  // A press and release in one frame set down now and up in the next frame, as the release is
  // refused while down is set. Pressing a held key, or releasing one that is not held, is accepted
  // and changes nothing.
  if (down) {
    if (k.up) return false;
    if (!k.held) k.held = k.down = true;
    return true;
  }
  if (k.down) return false;
  if (k.held) {
    k.held = false;
    k.up = true;
  }
  return true;
}

// The lookup makes an entry even for the release of an unknown key; roll_forward removes it next
// frame.
bool InputSystem::apply_key(const InputEvent& e) { return press(keys_[e.key], e.kind == Kind::key_down); }

bool InputSystem::apply_pad(const InputEvent& e) {
  if (e.kind == Kind::pad_axis) {
    // Stored even when it is small, so that a stick coming back to rest reads its true value; only
    // the choice of device ignores drift.
    pad_axes_[e.key] = e.value;
    if (std::abs(e.value) < kPadInUse) return true;
  } else if (!press(pad_buttons_[e.key], e.kind == Kind::pad_button_down)) {
    return false;
  }
  using_gamepad_ = true;
  using_mouse_ = false;
  return true;
}

// The triggers are axes; as buttons they are held past half way, with a
// margin so that a trigger resting near the mark does not chatter.
void InputSystem::update_trigger_buttons() {
  for (const char* name : kTriggers) {
    const bool was = pad_button(name);
    const float at = pad_axis(name);
    // A trigger that reaches 0.5 becomes held, stays held at 0.4, and is let go at 0.25. One that
    // rises only to 0.4 is never held.
    const bool now = was ? at > kTriggerUp : at >= kTriggerDown;
    if (now != was) press(pad_buttons_[name], now);
  }
}

bool InputSystem::apply_mouse(const InputEvent& e) {
  // Must come first: it adds a relative move to the old mouse_position_, and if the finger has to
  // wait, the button must not change yet, or the two would part.
  if (!mouse_as_touch(e)) return false;
  using_mouse_ = true;
  using_gamepad_ = false;
  if (e.kind == Kind::mouse_move) {
    const Vec2 to = e.has_position ? e.position : mouse_position_ + e.delta;
    // A given delta wins over the difference in position: when a locked cursor is put back in the
    // middle, its position jumps but its delta is zero.
    mouse_delta_ += e.has_delta ? e.delta : to - mouse_position_;
    mouse_position_ = to;
    return true;
  }
  if (e.has_position) mouse_position_ = e.position;
  // An unknown button is used up here, before it could index outside mouse_.
  if (!valid(e.button)) return true;
  KeyState& m = mouse_[e.button];
  if (e.kind == Kind::mouse_down) {
    if (m.up) return false;
    if (!m.held) m.held = m.down = true;
    return true;
  }
  if (m.down) return false;
  if (m.held) {
    m.held = false;
    m.up = true;
  }
  return true;
}

bool InputSystem::mouse_as_touch(const InputEvent& e) {
  if (input::cursor_locked()) return true;
  const bool left = e.button == 0;
  InputEvent t;
  t.source = InputEvent::Source::mouse;
  t.finger = kMouseFinger;
  t.position = e.has_position ? e.position : mouse_position_ + e.delta;
  if (e.kind == Kind::mouse_move) {
    if (!mouse_[0].held) return true;
    t.kind = Kind::touch_move;
  } else if (e.kind == Kind::mouse_down && left) {
    // If the button was released this frame, apply_mouse refuses the press, and finger and button
    // both go down next frame.
    if (mouse_[0].up || mouse_[0].held) return true;  // the button's own rules decide
    t.kind = Kind::touch_down;
  } else if (e.kind == Kind::mouse_up && left) {
    // There is no finger to lift when the press came while the pointer was locked, or when locking
    // has already ended it; the button is still released.
    if (mouse_[0].down || find_slot(t.source, t.finger) < 0) return true;
    t.kind = Kind::touch_up;
  } else {
    return true;
  }
  return apply_touch(t);
}

// Runs after roll_forward so that game code sees the cancelled phase for one frame before the
// touch is erased. The button itself stays held.
void InputSystem::lift_mouse_finger_when_locked() {
  if (!input::cursor_locked()) return;
  const int i = find_slot(InputEvent::Source::mouse, kMouseFinger);
  if (i >= 0 && touches_[i].is_down()) touches_[i].phase = TouchPhase::cancelled;
}

// The pointer leads into touches_, which begin_frame changes, so it must not be kept across
// frames.
const Touch* InputSystem::find_touch(int finger_id) const {
  for (const Touch& t : touches_)
    if (t.finger_id == finger_id) return &t;
  return nullptr;
}

const InputSystem::KeyState* InputSystem::key_state(std::string_view name) const {
  // The map's transparent comparison finds a string_view without building a string, and unlike
  // operator[] this adds no entry.
  auto it = keys_.find(name);
  return it == keys_.end() ? nullptr : &it->second;
}

bool InputSystem::key(std::string_view name) const {
  auto* k = key_state(name);
  return k && k->held;
}
bool InputSystem::key_down(std::string_view name) const {
  auto* k = key_state(name);
  return k && k->down;
}
bool InputSystem::key_up(std::string_view name) const {
  auto* k = key_state(name);
  return k && k->up;
}

bool InputSystem::pad_button(std::string_view name) const {
  auto it = pad_buttons_.find(name);
  return it != pad_buttons_.end() && it->second.held;
}
bool InputSystem::pad_button_down(std::string_view name) const {
  auto it = pad_buttons_.find(name);
  return it != pad_buttons_.end() && it->second.down;
}
bool InputSystem::pad_button_up(std::string_view name) const {
  auto it = pad_buttons_.find(name);
  return it != pad_buttons_.end() && it->second.up;
}
float InputSystem::pad_axis(std::string_view name) const {
  auto it = pad_axes_.find(name);
  return it == pad_axes_.end() ? 0.f : it->second;
}

std::vector<std::string> InputSystem::keys_pressed() const {
  std::vector<std::string> out;
  for (const auto& [name, k] : keys_)
    if (k.down) out.push_back(name);
  return out;
}

std::vector<std::string> InputSystem::pad_buttons_pressed() const {
  std::vector<std::string> out;
  for (const auto& [name, k] : pad_buttons_)
    if (k.down) out.push_back(name);
  return out;
}

float InputSystem::axis(std::string_view name) const {
  auto pair = [&](std::initializer_list<const char*> neg, std::initializer_list<const char*> pos) {
    float v = 0;
    for (const char* k : neg)
      if (key(k)) v -= 1;
    for (const char* k : pos)
      if (key(k)) v += 1;
    // Two keys for the same way still give 1, and opposite keys cancel out: "a" with "left" sums
    // to -2 and becomes -1, "a" with "d" gives 0.
    return std::clamp(v, -1.f, 1.f);
  };
  if (name == "Horizontal") return pair({"a", "left"}, {"d", "right"});
  if (name == "Vertical") return pair({"s", "down"}, {"w", "up"});
  if (name == "Mouse X") return mouse_delta_.x * 0.1f;
  if (name == "Mouse Y") return mouse_delta_.y * 0.1f;
  if (name == "Mouse ScrollWheel") return wheel_ * 0.1f;
  return 0;
}

template <class Pred>
bool InputSystem::any_input_of(std::string_view button, Pred pred) const {
  // Inputs are judged one by one, so pressing the left mouse button while "left ctrl" is held
  // still reports Fire1 as down this frame.
  for (const Binding& b : buttons()) {
    if (button != b.name) continue;
    for (const char* k : b.keys)
      if (auto* s = key_state(k); s && pred(*s)) return true;
    for (int m : b.mouse)
      if (pred(mouse_[m])) return true;
  }
  return false;
}

bool InputSystem::button(std::string_view name) const {
  return any_input_of(name, [](const KeyState& s) { return s.held; });
}
bool InputSystem::button_down(std::string_view name) const {
  return any_input_of(name, [](const KeyState& s) { return s.down; });
}
bool InputSystem::button_up(std::string_view name) const {
  return any_input_of(name, [](const KeyState& s) { return s.up; });
}

}  // namespace engine
