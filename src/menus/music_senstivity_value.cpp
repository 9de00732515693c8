#include "menus/music_senstivity_value.h"

#include <algorithm>

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/ui/Slider.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(music_senstivity_value) {
  c.field<&Self::sen_slider>("sen_slider");
  c.handler<&Self::set_value>("set_value");
  c.handler<&Self::on_slider_change>("on_slider_change");
}

void music_senstivity_value::set_value() {
  defaults::music_slider();
  const float v = get(keys::music_value);
  // Without notifying: the slider's change binding calls back here.
  if (sen_slider) sen_slider->set_value_without_notify(v);
  GameManager1::music_volume = v;
}

void music_senstivity_value::on_slider_change() {
  if (!sen_slider) return;
  set(keys::music_value, std::clamp(sen_slider->value, 0.f, 1.f));
  set_value();
}

}  // namespace game
