#pragma once
// The effects volume slider: edits the stored "sound_value" and keeps the
// shared effects volume in step (the volume followers apply it).
#include "menus/setting_slider_base.h"

namespace game {

class sound_senstivity_value : public setting_slider_base {
  FARSHOT_COMPONENT(sound_senstivity_value, setting_slider_base)
 public:
  void set_value() override;
  void on_slider_change() override;
};

}  // namespace game
