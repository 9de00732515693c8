#pragma once
// The effects volume slider: edits the stored "sound_value" and keeps the
// shared effects volume in step.
#include "menus/volume_slider_base.h"

namespace game {

class sound_senstivity_value : public volume_slider_base {
  FARSHOT_COMPONENT(sound_senstivity_value, volume_slider_base)

 protected:
  Volume volume() const override;
};

}  // namespace game
