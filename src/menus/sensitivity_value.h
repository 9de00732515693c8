#pragma once
// The aiming sensitivity slider: shows half of the stored "sen_value" and
// hands the look component twice what it shows.
#include "menus/setting_slider_base.h"

namespace game {

class sensitivity_value : public setting_slider_base {
  FARSHOT_COMPONENT(sensitivity_value, setting_slider_base)
 public:
  void set_value() override;
  void on_slider_change() override;
};

}  // namespace game
