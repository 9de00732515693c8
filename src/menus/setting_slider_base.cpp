/*
 * Registers what the settings sliders share and draws a value on the slider and its label, either
 * of which may be unset.
 */
#include "menus/setting_slider_base.h"

#include <cmath>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

FARSHOT_REGISTER(setting_slider_base) {
  c.field<&Self::sen_slider>("sen_slider");
  c.field<&Self::value_text>("value_text");
  c.handler<&Self::set_value>("set_value");
  c.handler<&Self::on_slider_change>("on_slider_change");
}

void setting_slider_base::show(float v, float factor) {
  if (sen_slider) sen_slider->set_value_without_notify(v);
  // Rounds to the nearest whole per cent: a factor of 0.297 reads 30%, where a plain cast would
  // give 29%.
  if (value_text) value_text->text = std::to_string(static_cast<int>(std::lround(factor * 100))) + "%";
}

}  // namespace game
