/*
 * Shows and applies the stored master volume; a moved slider is stored first and then takes the
 * same path through set_value.
 */
#include "menus/master_volume_value.h"

#include "core/PlayerSettings.h"
#include "engine/ui/Slider.h"
#include "menus/SettingsApply.h"

namespace game {

FARSHOT_REGISTER(master_volume_value) {}

void master_volume_value::set_value() {
  const float v = settings::value_or_default(keys::master_value);
  // Slider and shown value share one scale here.
  show(v, v);
  settings::apply_sound();
}

void master_volume_value::on_slider_change() {
  if (!sen_slider) return;
  set(keys::master_value, sen_slider->value);
  set_value();
}

}  // namespace game
