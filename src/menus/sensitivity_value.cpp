/*
 * Maps the stored sensitivity to half its size on the slider and back: 1.0 stored shows as 0.5
 * with the label at 100%, and a slider at 0.8 stores 1.6.
 */
#include "menus/sensitivity_value.h"

#include <algorithm>

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/ui/Slider.h"
#include "player/MouseLook.h"

namespace game {

FARSHOT_REGISTER(sensitivity_value) {}

void sensitivity_value::set_value() {
  defaults::sensitivity_slider();
  const float v = get(keys::sen_value) * 0.5f;
  show(v, 2.f * v);
  MouseLook::sensitivity = 2.f * v;
}

// The stored value is kept from 0.1 to 2.0, so a slider pulled to 0 stores 0.1 and set_value moves
// it back to 0.05.
void sensitivity_value::on_slider_change() {
  if (!sen_slider) return;
  set(keys::sen_value, std::clamp(sen_slider->value * 2.f, 0.1f, 2.0f));
  set_value();
}

}  // namespace game
