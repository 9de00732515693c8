#pragma once
// Root of an interface: its children are laid out in a rectangle of the
// reference resolution scaled to the window. `match` picks what the scale
// follows: 0 the width, 1 the height, in between a logarithmic blend of the
// two (the aspect of the layout is always kept). Canvases draw in order of
// `sort_order` (higher on top); the canvas object's own transform is unused.
#include "engine/scene/ClassBuilder.h"

namespace engine {

class Canvas : public Component {
  FARSHOT_COMPONENT(Canvas, Component)
 public:
  Vec2 reference_resolution{1280.f, 800.f};
  float match = 0.5f;
  int sort_order = 0;

  // Screen pixels per canvas unit for the current screen size.
  float scale_factor() const;
  // The canvas rectangle in canvas units.
  Vec2 size() const;

  void on_enable() override;
  void on_disable() override;
};

}  // namespace engine
