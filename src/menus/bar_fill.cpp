#include "menus/bar_fill.h"

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/ui/Image.h"

namespace game {

FARSHOT_REGISTER(bar_fill) {
  c.field<&Self::inventory_name>("inventory_name");
  c.field<&Self::weapon_number>("weapon_number");
  c.field<&Self::initial_value>("initial_value");
  c.field<&Self::final_value>("final_value");
  c.field<&Self::bar_image>("bar_image");
  c.handler<&Self::fill_bar>("fill_bar");
}

void bar_fill::awake() {
  weapon_name = keys::weapon_upgrade(weapon_number, inventory_name).name;
  defaults::upgrade_bar(weapon_number, inventory_name.c_str(), initial_value);
}

void bar_fill::on_enable() { fill_bar(); }

// Display only: it does not write the level into game_data, which holds the
// equipped weapon's values, while the bar may show any weapon's.
void bar_fill::fill_bar() {
  const int level = get(keys::weapon_upgrade(weapon_number, inventory_name));
  if (bar_image) bar_image->fill_amount = static_cast<float>(level) * 0.25f;
}

}  // namespace game
