/*
 * Shows one weapon attribute's stored level and sells the next one. fill_bar prepares a purchase
 * by writing the price label and next_invent_no; upgrade_pressed relies on both, so fill_bar must
 * have run since the level last changed. on_enable and each purchase see to that.
 */
#include "menus/inventory.h"

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/ShownTexts.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(inventory) {
  c.field<&Self::inventory_name>("inventory_name");
  c.field<&Self::weapon_number>("weapon_number");
  c.field<&Self::initial_value>("initial_value");
  c.field<&Self::final_value>("final_value");
  c.field<&Self::upgrade_price_text>("upgrade_price_text");
  c.field<&Self::upgrade_btn>("upgrade_btn");
  c.field<&Self::not_enough_coinobj>("not_enough_coinobj");
  c.field<&Self::bar_image>("bar_image");
  c.field<&Self::upgrade_prices>("upgrade_prices");
  c.handler<&Self::fill_bar>("fill_bar");
  c.handler<&Self::upgrade_pressed>("upgrade_pressed");
}

void inventory::awake() {
  weapon_name = keys::weapon_upgrade(weapon_number, inventory_name).name;
  defaults::upgrade_bar(weapon_number, inventory_name.c_str(), initial_value);
}

void inventory::on_enable() { fill_bar(); }

void inventory::fill_bar() {
  const int level = get(keys::weapon_upgrade(weapon_number, inventory_name));
  // Five levels make a full bar, so level 3 fills 0.6.
  if (bar_image) bar_image->fill_amount = static_cast<float>(level) * 0.2f;
  if (level < final_value) {
    const int next = level + 1;
    if (upgrade_price_text)
      upgrade_price_text->text =
          next >= 0 && next < static_cast<int>(upgrade_prices.size()) ? std::to_string(upgrade_prices[next]) : "";
    next_invent_no = next;
  } else {
    menu_ui::show(upgrade_btn, false);
    if (upgrade_price_text) upgrade_price_text->text = Language_Changer_Manager::text_of(shown_texts::kUpgraded);
    next_invent_no = level;
  }
}

void inventory::upgrade_pressed() {
  const int coins = get(keys::total_coins);
  // The price is taken from the label; one without a number, such as an empty label, buys nothing.
  const std::optional<int> price = menu_ui::label_number(upgrade_price_text.get());
  engine::Object* screen = menu_ui::under_root(object(), "Weapon_Upgrade");
  if (!price || *price < 0) {
    engine::log::warning("inventory: " + weapon_name + " has no price for its next level; nothing bought");
  } else if (coins >= *price) {
    set(keys::weapon_upgrade(weapon_number, inventory_name), next_invent_no);
    // Rewrites the label and next_invent_no for the level after this one. Price and coins were
    // read earlier, so 500 coins and a price of 200 still leave 300.
    fill_bar();
    set(keys::total_coins, coins - *price);
    // Sent after the new total is stored, so a receiver that reads it finds the reduced amount.
    if (screen) screen->send_message("show_total_coins");
    menu_ui::sound("play_upgrade_sound");
  } else if (not_enough_coinobj) {
    menu_ui::sound("play_denied_sound");
    not_enough_coinobj->set_active(true);
    // The panel is told which screen it replaces before that screen is hidden.
    not_enough_coinobj->send_message("set_prev_panel", engine::Value(screen));
    menu_ui::show(screen, false);
  }
  menu_ui::click();
}

}  // namespace game
