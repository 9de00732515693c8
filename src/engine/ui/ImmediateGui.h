#pragma once
// Base of screens drawn by code with Dear ImGui. on_gui() runs inside the
// interface's ImGui frame, once per frame, for every active and enabled
// instance (headless runs too: their buttons answer scripted touches). The
// first touch is ImGui's mouse. Layout helpers scale a 1280 x 800 design.
#include "engine/scene/ClassBuilder.h"

namespace engine {

class ImmediateGui : public Component {
  FARSHOT_COMPONENT(ImmediateGui, Component)
 public:
  virtual void on_gui() {}

  // Screen pixels per reference pixel along each axis.
  static Vec2 reference_scale();
  // A rectangle of the 1280 x 800 design (x, y from the top-left, as ImGui
  // counts) in screen pixels: x, y, width, height.
  static Vec4 scaled(Vec4 reference_rect);
};

}  // namespace engine
