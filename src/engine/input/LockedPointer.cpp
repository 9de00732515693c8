#include "engine/input/LockedPointer.h"

#include <algorithm>

namespace engine {

void LockedPointer::start(Vec2 at) {
  last_ = at;
  warp_.reset();
}

Vec2 LockedPointer::moved_to(Vec2 at) {
  // Events already queued before the jump still count from the old place.
  if (warp_ && at == *warp_) {
    warp_.reset();
    last_ = at;
    return Vec2(0.f);
  }
  const Vec2 moved = at - last_;
  last_ = at;
  return moved;
}

std::optional<Vec2> LockedPointer::recentre(Vec2 size) {
  if (warp_) {
    // The jump's own event never came (the system dropped it): count from
    // the middle, where the cursor went.
    if (--wait_ <= 0) start(*warp_);
    return std::nullopt;
  }
  const float margin = std::min(size.x, size.y) * kEdgeShare;
  const bool near_edge =
      last_.x < margin || last_.y < margin || last_.x > size.x - 1 - margin || last_.y > size.y - 1 - margin;
  if (!near_edge) return std::nullopt;
  warp_ = glm::floor(size * 0.5f);
  wait_ = kWarpFrames;
  return warp_;
}

}  // namespace engine
