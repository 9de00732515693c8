/*
 * Turns a stored clip-size level into visible dots, a price label and an upgrade button. Nothing
 * is bought here: activate_blips only reads the level, on every enabling or when called as a
 * handler.
 */
#include "menus/clip_size_controller.h"

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/ui/Text.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(clip_size_controller) {
  c.field<&Self::weapon_number>("weapon_number");
  c.field<&Self::initial_value>("initial_value");
  c.field<&Self::final_value>("final_value");
  c.field<&Self::upgrade_price_text>("upgrade_price_text");
  c.field<&Self::upgrade_btn>("upgrade_btn");
  c.field<&Self::blips>("blips");
  c.field<&Self::upgrade_prices>("upgrade_prices");
  c.handler<&Self::activate_blips>("activate_blips");
}

void clip_size_controller::awake() {
  weapon_name = std::to_string(weapon_number);
  defaults::upgrade_bar(weapon_number, keys::kClipSize.data(), initial_value);
}

void clip_size_controller::on_enable() { activate_blips(); }

void clip_size_controller::activate_blips() {
  const int level = get(keys::weapon_upgrade(weapon_number, keys::kClipSize));
  // With level 2 and four entries, dots 1 and 2 show and dot 3 hides.
  for (int i = 1; i < static_cast<int>(blips.size()); ++i) menu_ui::show(blips[i], i <= level);
  if (level < final_value) {
    menu_ui::show(upgrade_btn, true);
    // Prices are indexed by the level to be reached, so level 1 shows upgrade_prices[2]; an index
    // outside the list leaves the label empty.
    const int next = level + 1;
    if (upgrade_price_text)
      upgrade_price_text->text =
          next >= 0 && next < static_cast<int>(upgrade_prices.size()) ? std::to_string(upgrade_prices[next]) : "";
  } else {
    menu_ui::show(upgrade_btn, false);
    if (upgrade_price_text) upgrade_price_text->text.clear();
  }
}

}  // namespace game
