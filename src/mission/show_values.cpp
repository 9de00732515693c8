/*
 * Puts one stored counter, picked by type, on a text label. awake(), on_enable() and start() all
 * lead to show(), which reads the counter afresh, so the number members only mirror the last
 * reading.
 */
#include "mission/show_values.h"

#include <string>

#include "core/PrefKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {

FARSHOT_REGISTER(show_values) {
  c.field<&Self::type>("value_type");  // "type" names the class in data files
  c.field<&Self::text>("text");
  c.handler<&Self::show>("show");
}

void show_values::awake() {
  coins_count = get(keys::total_coins);
  medic = get(keys::medic_pack_count);
  airstrike = get(keys::air_strike_count);
  rocket = get(keys::rocket_count);
  show();
}

void show_values::on_enable() { show(); }
void show_values::start() { show(); }

// Updates only the member that belongs to this label's type; the others keep what awake() read.
void show_values::show() {
  int value = 0;
  switch (type) {
    case value_type::coins:
      value = coins_count = get(keys::total_coins);
      break;
    case value_type::stars:
      value = total_str = stars_total();
      break;
    case value_type::medic:
      value = medic = get(keys::medic_pack_count);
      break;
    case value_type::airstrike:
      value = airstrike = get(keys::air_strike_count);
      break;
    case value_type::rocket:
      value = rocket = get(keys::rocket_count);
      break;
    default:
      engine::log::info("select your type");
      // Leaves before the text is written, so an unknown type keeps the old label.
      return;
  }
  if (text) text->text = std::to_string(value);
}

// Call it after changing a counter, since labels don't watch for changes themselves.
void show_values::refresh_all() {
  for (auto* label : engine::world().find_all_components<show_values>()) label->show();
}

}  // namespace game
