#pragma once
// Grows an object that marks something far away (a soldier's mark on the
// first levels) so that it never shows smaller than `min_share` of the
// screen's height, however far it is and however wide the view: at scale 1
// it is `height` tall; nearer, or through a narrow scope, it keeps that
// scale. It grows about its own origin, so put the origin where it points.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class keep_screen_size : public engine::Component {
  FARSHOT_COMPONENT(keep_screen_size, engine::Component)
 public:
  float height = 2.5f;      // world units at scale 1
  float min_share = 0.05f;  // of the screen's height

  void start() override;
  void late_update() override;

 private:
  engine::Vec3 base_scale_{1.f};
};

}  // namespace game
