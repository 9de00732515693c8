#pragma once
// A scroll view: its own rectangle is the viewport, `content` (usually a
// child) moves under a dragging finger along the allowed axes and keeps
// moving after release with inertia, slowing by `deceleration_rate` per
// second. Movement is clamped: content larger than the viewport always
// covers it, smaller content stays where it is. With `clip`, the content is
// drawn and hit only inside the viewport. Time is real time, so scrolling
// works while the game is paused.
#include "engine/scene/ClassBuilder.h"

namespace engine {

class ScrollRect : public Component {
  FARSHOT_COMPONENT(ScrollRect, Component)
 public:
  Ref<Object> content;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float deceleration_rate = 0.135f;
  bool clip = true;

  // Screen pixels per second.
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  // Moves the content by a screen-pixel distance, clamped; returns the distance moved.
  Vec2 scroll_by(Vec2 screen_pixels);

  void on_begin_drag(int finger);
  void on_drag(int finger);
  void on_end_drag(int finger);
  void update() override;
  void on_disable() override;

 private:
  bool dragging_ = false;
  int finger_ = -1;
  Vec2 velocity_{0.f};
};

}  // namespace engine
