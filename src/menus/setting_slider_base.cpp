#include "menus/setting_slider_base.h"

#include "engine/ui/Slider.h"

namespace game {

FARSHOT_REGISTER(setting_slider_base) {
  c.field<&Self::sen_slider>("sen_slider");
  c.handler<&Self::set_value>("set_value");
  c.handler<&Self::on_slider_change>("on_slider_change");
}

void setting_slider_base::show(float v) {
  if (sen_slider) sen_slider->set_value_without_notify(v);
}

}  // namespace game
