/*
 * Draws once in awake and writes to the Text on its own object, or to the preset `my_text` when
 * there is none.
 */
#include "util/show_random_texts.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(show_random_texts) {
  c.field<&Self::texts>("texts");
  c.field<&Self::my_text>("my_text");
  c.field<&Self::random_number>("random_number");
}

void show_random_texts::awake() {
  if (auto* own = object().get<engine::Text>()) my_text = own;
  if (texts.empty()) return;
  // Three texts give bounds 0 and 2, both valid indexes.
  random_number = engine::random().range(0, static_cast<int>(texts.size()) - 1);
  if (my_text) my_text->text = texts[random_number];
}

}  // namespace game
