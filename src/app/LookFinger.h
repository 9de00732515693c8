#pragma once
// The finger that turns the view: it rests on the left half of the screen,
// away from the zoom strip and the supply buttons, and moves by the pixels
// asked each frame; near the edge of its area it lifts and comes down again
// in the middle, as a thumb does on a phone.
#include "engine/base/Math.h"

namespace app {

class LookFinger {
 public:
  static constexpr int kFinger = 0;  // script finger number

  // Queues this frame's touch: down at the rest point when up, else a move.
  void drag(engine::Vec2 pixels);
  void lift();
  bool down() const { return down_; }

 private:
  static engine::Vec2 rest_point();
  static bool inside_area(engine::Vec2 p);

  bool down_ = false;
  engine::Vec2 at_{0.f};
};

}  // namespace app
