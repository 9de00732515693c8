#pragma once
// Gamepads through SDL's game controllers: any pad SDL's mapping database
// knows (or a line of an extra mappings file) reports its buttons and axes by
// SDL's names ("a", "rightshoulder", "leftx"...), the same on every make.
// The application starts them for a windowed run; a test may start them
// headless and attach SDL's virtual joystick. Pads plugged in later are
// opened as SDL reports them.
#include <filesystem>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine::gamepads {

// Starts SDL's game controllers, adding the mappings of `extra_mappings`
// (SDL's text format, one pad a line) when the file exists. False, logged,
// when SDL cannot start them.
bool start(const std::filesystem::path& extra_mappings = {});
void stop();
// Pads open now.
int connected();

// For the input layer's event pump.
void device_added(int device_index);
// Closes the pad: its buttons are let go and its sticks and triggers come
// back to rest (events into `out`).
void device_removed(int instance_id, std::vector<InputEvent>& out);

}  // namespace engine::gamepads
