/*
 * Ties a slider to a stored volume and a shared variable: a change is clamped to 0 to 1 and
 * stored, then set_value reads it back for both the display and the shared volume.
 */
#include "menus/volume_slider_base.h"

#include <algorithm>

#include "engine/ui/Slider.h"

namespace game {

FARSHOT_REGISTER(volume_slider_base) {}

void volume_slider_base::set_value() {
  const Volume v = volume();
  v.write_default();
  const float value = get(v.stored);
  show(value, value);
  v.shared = value;
}

void volume_slider_base::on_slider_change() {
  if (!sen_slider) return;
  set(volume().stored, std::clamp(sen_slider->value, 0.f, 1.f));
  set_value();
}

}  // namespace game
