#pragma once
// The music volume slider: edits the stored "music_value" and keeps the
// shared music volume in step (the volume followers apply it).
#include "menus/setting_slider_base.h"

namespace game {

class music_senstivity_value : public setting_slider_base {
  FARSHOT_COMPONENT(music_senstivity_value, setting_slider_base)
 public:
  void set_value() override;
  void on_slider_change() override;
};

}  // namespace game
