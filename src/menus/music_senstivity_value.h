#pragma once
// The music volume slider: edits the stored "music_value" and keeps the
// shared music volume in step.
#include "menus/volume_slider_base.h"

namespace game {

class music_senstivity_value : public volume_slider_base {
  FARSHOT_COMPONENT(music_senstivity_value, volume_slider_base)

 protected:
  Volume volume() const override;
};

}  // namespace game
