/*
 * Ties a slider at half scale to whichever factor `setting` names. A moved slider is stored first
 * and then goes through set_value, so what is shown and applied comes from the stored value.
 */
#include "menus/look_factor_value.h"

#include "core/PlayerSettings.h"
#include "engine/base/Log.h"
#include "engine/ui/Slider.h"
#include "menus/SettingsApply.h"

namespace game {

FARSHOT_REGISTER(look_factor_value) { c.field<&Self::setting>("setting"); }

void look_factor_value::set_value() {
  const Key<float>* key = settings::look_factor_named(setting);
  if (!key) {
    engine::log::error("look_factor_value: \"" + setting + "\" is no factor of the look");
    return;
  }
  const float factor = settings::value_or_default(*key);
  // A stored factor of 1.2 puts the slider at 0.6; on_slider_change doubles it back to 1.2.
  show(factor * 0.5f, factor);
  settings::apply_look();
}

void look_factor_value::on_slider_change() {
  const Key<float>* key = settings::look_factor_named(setting);
  if (!sen_slider || !key) return;
  set(*key, sen_slider->value * 2.f);
  set_value();
}

}  // namespace game
