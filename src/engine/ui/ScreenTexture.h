#pragma once
// A picture placed straight on the screen, outside any canvas: its
// rectangle is `pixel_inset` (x, y, width, height in screen pixels) from the
// point `position` given as fractions of the screen (0,0 bottom-left). Drawn
// under the canvases. hit_test() tells whether a screen pixel lies on it.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Sprite.h"

namespace engine {

class ScreenTexture : public Component {
  FARSHOT_COMPONENT(ScreenTexture, Component)
 public:
  Sprite texture;
  Color color{1.f};
  Vec2 position{0.f};
  Vec4 pixel_inset{0.f, 0.f, 100.f, 100.f};

  Rect screen_rect() const;
  bool hit_test(Vec2 pixel) const;

  void on_enable() override;
  void on_disable() override;
};

}  // namespace engine
