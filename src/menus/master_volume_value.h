#pragma once
// The master volume slider: the stored "master_value" (0 to 1, 1 while
// nothing is stored) is the volume of everything heard, under the music and
// sound volumes.
#include "menus/setting_slider_base.h"

namespace game {

class master_volume_value : public setting_slider_base {
  FARSHOT_COMPONENT(master_volume_value, setting_slider_base)
 public:
  void set_value() override;
  void on_slider_change() override;
};

}  // namespace game
