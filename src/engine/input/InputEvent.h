#pragma once
// A raw input event. Real devices (SDL) and the scripted source produce the
// same events, which the input system applies in one place.
#include <cstdint>
#include <string>

#include "engine/base/Math.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    touch_down,
    touch_move,
    touch_up,
    touch_cancel,
    key_down,
    key_up,
    mouse_move,
    mouse_down,
    mouse_up,
    wheel,
    pad_button_down,
    pad_button_up,
    pad_axis,
    focus_lost,
    focus_gained,
    quit
  };
  // Where a touch comes from; each source numbers its own fingers.
  enum class Source { device, mouse, script };

  Kind kind = Kind::touch_down;
  Source source = Source::device;
  std::int64_t finger = 0;   // the source's own finger number
  bool has_position = true;  // a touch_up may leave the finger where it was
  Vec2 position{0.f};        // pixels, origin bottom-left
  bool has_delta = false;    // mouse_move: movement given by the device
  Vec2 delta{0.f};
  std::string key;  // key name, lower case ("f", "space", "left shift")
  int button = 0;   // mouse button: 0 left, 1 right, 2 middle
  float wheel = 0;
  // Gamepads: the button or axis by SDL's name ("a", "dpup", "rightshoulder",
  // "righttrigger"; "leftx", "righty", "lefttrigger") in `key`, and an axis's
  // position in `value` (sticks -1..1 with y down, triggers 0..1).
  float value = 0;
};

}  // namespace engine
