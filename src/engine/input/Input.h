#pragma once
// Short forms for game code: the input state of the running world's
// InputSystem (touches, keys, mouse, axes, buttons, scripted input).
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"

namespace engine {
class InputSystem;
}

namespace engine::input {

InputSystem& system();

const std::vector<Touch>& touches();
int touch_count();
const Touch& touch(int index);
const Touch* find_touch(int finger_id);

bool key(std::string_view name);
bool key_down(std::string_view name);
bool key_up(std::string_view name);
bool mouse_button(int button);
bool mouse_button_down(int button);
bool mouse_button_up(int button);
Vec2 mouse_position();
// Mouse movement this frame in pixels (relative motion while the cursor is locked).
Vec2 mouse_delta();
// Wheel notches this frame, positive away from the player.
float wheel();
// The player last pointed with a mouse rather than a touch screen.
bool using_mouse();
// Gamepads (see InputSystem): buttons by SDL's names, axes by SDL's names.
bool pad_button(std::string_view name);
bool pad_button_down(std::string_view name);
bool pad_button_up(std::string_view name);
float pad_axis(std::string_view name);
bool using_gamepad();
float axis(std::string_view name);
bool button(std::string_view name);
bool button_down(std::string_view name);
bool button_up(std::string_view name);

InputScript& script();

// Mouse capture for first-person look: a locked cursor is hidden and the
// mouse reports relative motion. Applied to the window when one is open;
// headless runs only keep the flag.
bool cursor_locked();
void set_cursor_locked(bool locked);

}  // namespace engine::input
