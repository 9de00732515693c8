#pragma once
// Something an interface element draws (an image or a text). Pointer events
// find the topmost active graphic with `raycast_target` under a touch.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Graphic : public Component {
  FARSHOT_COMPONENT(Graphic, Component)
 public:
  Color color{1.f};
  bool raycast_target = true;

  // A point given as fractions (0..1) of the element's rectangle.
  virtual bool hit(Vec2 normalized) const;

  // Set every frame by a control that shows its state on this graphic
  // (a button's pressed or disabled look); reset when no control does.
  Color state_tint{1.f};
  Sprite state_sprite;
};

}  // namespace engine
