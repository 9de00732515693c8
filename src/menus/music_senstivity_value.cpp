#include "menus/music_senstivity_value.h"

#include <algorithm>

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/ui/Slider.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(music_senstivity_value) {}

void music_senstivity_value::set_value() {
  defaults::music_slider();
  const float v = get(keys::music_value);
  show(v, v);
  GameManager1::music_volume = v;
}

void music_senstivity_value::on_slider_change() {
  if (!sen_slider) return;
  set(keys::music_value, std::clamp(sen_slider->value, 0.f, 1.f));
  set_value();
}

}  // namespace game
