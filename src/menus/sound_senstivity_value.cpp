#include "menus/sound_senstivity_value.h"

#include <algorithm>

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/ui/Slider.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(sound_senstivity_value) {}

void sound_senstivity_value::set_value() {
  defaults::sound_slider();
  const float v = get(keys::sound_value);
  show(v, v);
  GameManager1::sound_volume = v;
}

void sound_senstivity_value::on_slider_change() {
  if (!sen_slider) return;
  set(keys::sound_value, std::clamp(sen_slider->value, 0.f, 1.f));
  set_value();
}

}  // namespace game
