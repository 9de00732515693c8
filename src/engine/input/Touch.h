#pragma once
// One finger on the screen as game code sees it. Positions are pixels with
// the origin at the bottom-left of the screen.
#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
  // Small number, the lowest one free when the finger went down; the mouse's
  // left button takes one like any finger.
  int finger_id = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 position{0.f};
  // Movement since the previous frame (zero in the frame it began).
  Vec2 delta_position{0.f};
  // 1 for a single tap, 2 for a double tap, ...
  int tap_count = 1;

  bool is_down() const { return phase != TouchPhase::ended && phase != TouchPhase::cancelled; }
};

}  // namespace engine
