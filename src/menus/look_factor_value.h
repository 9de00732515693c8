#pragma once
// A slider for one of the look's factors (`setting`: the scope's share of the
// sensitivity, or the horizontal or vertical share): like the sensitivity
// slider it shows half the stored factor and stores twice what it shows,
// within the factor's range, and the look takes it at once.
#include <string>

#include "menus/setting_slider_base.h"

namespace game {

class look_factor_value : public setting_slider_base {
  FARSHOT_COMPONENT(look_factor_value, setting_slider_base)
 public:
  std::string setting = "scope_sen_value";

  void set_value() override;
  void on_slider_change() override;
};

}  // namespace game
