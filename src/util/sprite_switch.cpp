/*
 * Both handlers read a stored setting and pass the result to show, so the one called last decides
 * the picture. awake fetches the image first, because show does nothing without it.
 */
#include "util/sprite_switch.h"

#include "core/PrefKeys.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(sprite_switch) {
  c.field<&Self::image_1>("image_1");
  c.field<&Self::image_2>("image_2");
  c.field<&Self::image_com>("image_com");
  c.field<&Self::text>("text");
  c.handler<&Self::sprite_swap>("sprite_swap");
  c.handler<&Self::sprite_swap2>("sprite_swap2");
}

void sprite_switch::awake() {
  image_com = object().get<engine::Image>();
  text = object().get_in_children<engine::Text>(true);
  sprite_swap();
  sprite_swap2();  // the sound setting wins on a button that shows both
}

// Only the exact text "yes" counts as muted.
void sprite_switch::sprite_swap() { show(get(keys::Music) == "yes"); }

void sprite_switch::sprite_swap2() { show(get(keys::Sound) == "yes"); }

void sprite_switch::show(bool muted) {
  if (image_com) image_com->sprite = muted ? image_2 : image_1;
}

}  // namespace game
