/*
 * Forwards input queries to the InputSystem of the running world, looked up afresh on every call,
 * so results follow a change of world. The cursor lock is the exception: its flag lives here,
 * outside any world, and a change of it is passed on to the SDL pointer.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"

namespace engine::input {

InputSystem& system() {
  auto* s = world().system<InputSystem>();
  // Throws instead of returning null, so the forwarding functions can use the reference unchecked.
  if (!s) throw std::logic_error("the world has no input system");
  return *s;
}

const std::vector<Touch>& touches() { return system().touches(); }
int touch_count() { return int(system().touches().size()); }
// at throws out_of_range for a bad index; a negative one turns into a huge size_t and is caught
// the same way.
const Touch& touch(int index) { return system().touches().at(std::size_t(index)); }
const Touch* find_touch(int finger_id) { return system().find_touch(finger_id); }

bool key(std::string_view name) { return system().key(name); }
bool key_down(std::string_view name) { return system().key_down(name); }
bool key_up(std::string_view name) { return system().key_up(name); }
bool mouse_button(int b) { return system().mouse_button(b); }
bool mouse_button_down(int b) { return system().mouse_button_down(b); }
bool mouse_button_up(int b) { return system().mouse_button_up(b); }
Vec2 mouse_position() { return system().mouse_position(); }
Vec2 mouse_delta() { return system().mouse_delta(); }
float wheel() { return system().wheel(); }
bool using_mouse() { return system().using_mouse(); }
bool pad_button(std::string_view name) { return system().pad_button(name); }
bool pad_button_down(std::string_view name) { return system().pad_button_down(name); }
bool pad_button_up(std::string_view name) { return system().pad_button_up(name); }
float pad_axis(std::string_view name) { return system().pad_axis(name); }
bool using_gamepad() { return system().using_gamepad(); }
float axis(std::string_view name) { return system().axis(name); }
bool button(std::string_view name) { return system().button(name); }
bool button_down(std::string_view name) { return system().button_down(name); }
bool button_up(std::string_view name) { return system().button_up(name); }

InputScript& script() { return system().script(); }

namespace {
bool cursor_locked_ = false;
}

bool cursor_locked() { return cursor_locked_; }

void set_cursor_locked(bool locked) {
  // Only a real change goes further, so repeated calls with the same value cost nothing.
  if (locked == cursor_locked_) return;
  cursor_locked_ = locked;
  lock_sdl_pointer(locked);
}

}  // namespace engine::input
