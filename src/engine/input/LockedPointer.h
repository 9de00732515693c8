#pragma once
// The locked mouse's motion, read from where the hidden, window-confined
// cursor is rather than from the device's raw counts: a pointer's raw counts
// are not pixels (an absolute pointer's are positions in its own units, a
// different scale on each axis), while its positions are, on every device.
// Before the cursor can stop at an edge it is put back in the middle; the
// jump that makes reads as no motion.
#include <optional>

#include "engine/base/Math.h"

namespace engine {

class LockedPointer {
 public:
  // Distance from an edge, as a share of the window's shorter side, at which
  // the cursor goes back to the middle: more than one event's step of a
  // quick hand, less than most of a drag.
  static constexpr float kEdgeShare = 1.f / 16;
  // Frames to wait for the cursor to arrive in the middle.
  static constexpr int kWarpFrames = 10;

  void start(Vec2 at);
  // Motion in window pixels since the last position (window coordinates).
  Vec2 moved_to(Vec2 at);
  // Once a frame after the events: the point to move the cursor to, when it
  // is near an edge of a window `size` large.
  std::optional<Vec2> recentre(Vec2 size);

 private:
  Vec2 last_{0.f};
  std::optional<Vec2> warp_;
  int wait_ = 0;
};

}  // namespace engine
