#pragma once
// Touches, keyboard, mouse, named axes and buttons, and quit requests.
//
// Each frame, first of all systems, it rolls last frame's state forward
// (ended touches go, the others become stationary), then applies this
// frame's events in order: SDL's (when SDL's event loop is running), then
// the scripted source's. An event that would hide a change made earlier in
// the same frame (a finger lifted in the frame it went down, a key released
// in the frame it was pressed) waits for the next frame, so every touch shows
// began before ended and every key press is seen as held for a frame.
//
// The mouse's left button is one more finger while the pointer is free; a
// locked pointer (first-person look) is a mouse only, and locking it lifts
// that finger. Whether the player last pointed with a mouse or a touch
// screen is kept for the game (using_mouse).
//
// Gamepads (SDL game controllers, every connected one counts) give buttons
// by SDL's names, their triggers also as buttons held past half way, and
// axes. The window's focus events set application::focused().
//
// Headless runs have no SDL: only scripted input arrives (a test may start
// SDL's game controllers itself; their events then arrive too).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"
#include "engine/scene/System.h"

namespace engine {

class InputSystem : public System {
 public:
  const char* name() const override { return "input"; }
  int order() const override { return -1000; }
  void begin_frame() override;

  // Touches down this frame and those that ended in it, in the order they began.
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* find_touch(int finger_id) const;

  // Keys by name ("f", "space", "escape", "left shift", "up").
  bool key(std::string_view name) const;       // held
  bool key_down(std::string_view name) const;  // pressed this frame
  bool key_up(std::string_view name) const;    // released this frame

  // Mouse buttons: 0 left, 1 right, 2 middle.
  bool mouse_button(int b) const { return valid(b) && mouse_[b].held; }
  bool mouse_button_down(int b) const { return valid(b) && mouse_[b].down; }
  bool mouse_button_up(int b) const { return valid(b) && mouse_[b].up; }
  Vec2 mouse_position() const { return mouse_position_; }
  Vec2 mouse_delta() const { return mouse_delta_; }
  // Wheel notches this frame, positive away from the player.
  float wheel() const { return wheel_; }
  // The last pointing came from a mouse (true) or a touch screen or scripted finger.
  bool using_mouse() const { return using_mouse_; }

  // Gamepad buttons ("a", "b", "x", "y", "back", "start", "leftstick",
  // "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",
  // "dpright", and "lefttrigger", "righttrigger" held past half way).
  bool pad_button(std::string_view name) const;
  bool pad_button_down(std::string_view name) const;
  bool pad_button_up(std::string_view name) const;
  // "leftx", "lefty", "rightx", "righty" (-1..1, y down), "lefttrigger",
  // "righttrigger" (0..1); 0 without a gamepad.
  float pad_axis(std::string_view name) const;
  // The last input that points or aims came from a gamepad.
  bool using_gamepad() const { return using_gamepad_; }
  // Keys and gamepad buttons pressed this frame, by name (a rebinding screen
  // waits for one).
  std::vector<std::string> keys_pressed() const;
  std::vector<std::string> pad_buttons_pressed() const;

  // "Horizontal", "Vertical" (-1..1 from the arrow keys and WASD), "Mouse X",
  // "Mouse Y" (mouse movement this frame x 0.1), "Mouse ScrollWheel".
  float axis(std::string_view name) const;
  // "Fire1", "Fire2", "Aim", "Jump", "Submit", "Cancel".
  bool button(std::string_view name) const;
  bool button_down(std::string_view name) const;
  bool button_up(std::string_view name) const;

  InputScript& script() { return script_; }
  // Applies an event in the next frame, as a device would.
  void push(InputEvent e) { injected_.push_back(std::move(e)); }

 private:
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  struct TouchSlot {
    InputEvent::Source source;
    std::int64_t raw;
    Vec2 frame_start;  // position at the end of the previous frame
  };

  static bool valid(int b) { return b >= 0 && b < 3; }
  void roll_forward();
  // False when the event must wait for the next frame.
  bool apply(const InputEvent& e);
  bool apply_touch(const InputEvent& e);
  bool apply_key(const InputEvent& e);
  bool apply_mouse(const InputEvent& e);
  bool apply_pad(const InputEvent& e);
  static bool press(KeyState& k, bool down);
  void update_trigger_buttons();
  // The left button as a finger while the pointer is free; false: wait a frame.
  bool mouse_as_touch(const InputEvent& e);
  void lift_mouse_finger_when_locked();
  int find_slot(InputEvent::Source source, std::int64_t raw) const;
  int free_finger_id() const;
  const KeyState* key_state(std::string_view name) const;
  template <class Pred>
  bool any_input_of(std::string_view button, Pred pred) const;

  std::vector<Touch> touches_;
  std::vector<TouchSlot> slots_;  // parallel to touches_
  std::map<std::string, KeyState, std::less<>> keys_;
  std::map<std::string, KeyState, std::less<>> pad_buttons_;
  std::map<std::string, float, std::less<>> pad_axes_;
  bool using_gamepad_ = false;
  KeyState mouse_[3];
  Vec2 mouse_position_{0.f};
  Vec2 mouse_delta_{0.f};
  float wheel_ = 0;
  bool using_mouse_ = false;
  std::vector<InputEvent> carried_;
  std::vector<InputEvent> injected_;
  InputScript script_;
  double last_tap_time_ = -1;
  Vec2 last_tap_position_{0.f};
  int last_tap_count_ = 0;
};

// Device events from SDL, when its event loop runs (see SdlEvents.cpp).
void poll_sdl_events(std::vector<InputEvent>& out);
// Hides and confines the cursor for mouse look, or frees it (see SdlEvents.cpp).
void lock_sdl_pointer(bool locked);

}  // namespace engine
