#pragma once
// On a HUD control that belongs under the player's thumb (fire, the scope,
// the zoom strip): for a left-handed player it takes the mirror place across
// the screen's middle (anchors, pivot, position and turn mirrored), so fire
// and the scope sit on the left and the zoom on the right; it goes back when
// the setting is off. With `mirrored_text` the label on its object reads that
// text while mirrored ("◀ ZOOM IN" for "ZOOM IN ▶"; a key of the language
// files when the label is translated); `mirror_place` false keeps the place
// and swaps the text only.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class hand_side : public engine::Component {
  FARSHOT_COMPONENT(hand_side, engine::Component)
 public:
  bool mirror_place = true;
  std::string mirrored_text;

  void awake() override;
  void on_enable() override { update(); }
  void update() override;

 private:
  void place(bool mirrored);
  bool label(bool mirrored);
  engine::Vec2 anchor_min_{0.f}, anchor_max_{0.f}, pivot_{0.f};
  engine::Vec3 position_{0.f};
  float turn_ = 0;
  std::string own_text_;
  int placed_ = -1;  // the side last placed: 0 own, 1 mirrored
};

}  // namespace game
