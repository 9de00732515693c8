#pragma once
// On a marker or a health bar: its colour while the player's colour-blind
// palette is on (`safe`, chosen to stand apart for every kind of colour
// vision), and its own colour otherwise. It recolours the graphic, mesh or
// screen texture on its object and keeps the alpha that the graphic's own
// code sets (a fading arrow fades either way).
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class safe_colour : public engine::Component {
  FARSHOT_COMPONENT(safe_colour, engine::Component)
 public:
  engine::Color safe{0.34f, 0.71f, 0.91f, 1.f};

  void awake() override;
  void on_enable() override { update(); }
  void update() override;

 private:
  engine::Color colour() const;
  void paint(engine::Color c);
  engine::Color own_{1.f};
  int painted_ = -1;  // the palette last painted: 0 own, 1 safe
};

}  // namespace game
