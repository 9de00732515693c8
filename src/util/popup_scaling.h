#pragma once
// A pop-up panel that grows into place and then shows its follow-up objects
// (`next_obj`). Sound-driven, it plays `hit_sound` when it starts and again
// at 30 % with `sound_end_effect` copied in front of it, once per pop-up.
#include "util/popup_scaling_base.h"

namespace game {

class popup_scaling : public popup_scaling_base {
  FARSHOT_COMPONENT(popup_scaling, popup_scaling_base)
 public:
  void update() override;

 protected:
  void at_sound_mark() override;
};

}  // namespace game
