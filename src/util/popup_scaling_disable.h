#pragma once
// A pop-up that shows its follow-up objects halfway (incrementStep 0.5) and
// stops updating once grown. Sound-driven, it places `sound_end_effect` at a
// fixed point at 30 % and plays no second sound; that sets `once`, so such a
// pop-up never shows `next_obj`.
#include "util/popup_scaling_base.h"

namespace game {

class popup_scaling_disable : public popup_scaling_base {
  FARSHOT_COMPONENT(popup_scaling_disable, popup_scaling_base)
 public:
  float instantiate_x_pos = -22;
  float instantiate_y_pos = -22;

  void update() override;

 protected:
  void at_sound_mark() override;
};

}  // namespace game
