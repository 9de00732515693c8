/*
 * Sells supply packs for stored coins and switches the store's tabs. The three purchase handlers
 * go through buy, which tests the price, writes the new balance and count, and then has
 * get_count_of_items read the copies again from storage. Whether a player object is found at start
 * decides the mode: in a mission the store stops time and its play button returns to prev_panel,
 * while elsewhere that button starts loading the mission. The opener sets prev_panel by message,
 * and back_pressed shows it in both modes.
 */
#include "menus/store_selection.h"

#include <string>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/base/Log.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/menu_ui.h"
#include "menus/purchase_meta.h"
#include "mission/GameManager.h"
#include "mission/show_values.h"

namespace game {

FARSHOT_REGISTER(store_selection) {
  c.field<&Self::nec_panel>("nec_panel");
  c.field<&Self::loading_panel>("loading_panel");
  c.field<&Self::is_game_play>("is_game_play");
  c.field<&Self::total_coins>("total_coins");
  c.field<&Self::total_medi_pack>("total_medi_pack");
  c.field<&Self::total_air_strike_pack>("total_air_strike_pack");
  c.field<&Self::total_rocket_pack>("total_rocket_pack");
  c.field<&Self::prev_panel>("prev_panel");
  c.field<&Self::store_item>("store_item");
  c.field<&Self::store_item_button>("store_item_button");
  c.field<&Self::panel_to_activate>("panel_to_activate");
  c.handler<&Self::get_count_of_items>("get_count_of_items");
  c.handler<&Self::buy_medic_pack>("buy_medic_pack");
  c.handler<&Self::buy_air_strike_pack>("buy_air_strike_pack");
  c.handler<&Self::buy_rocket_pack>("buy_rocket_pack");
  c.handler<&Self::show_values_function>("show_values_function");
  c.handler<&Self::play_btn_pressed>("play_btn_pressed");
  c.handler<&Self::back_pressed>("back_pressed");
  c.handler<&Self::Hide_Banner>("Hide_Banner");
  c.handler<&Self::set_prev_panel>("set_prev_panel");
  c.handler<&Self::prev_panel_store>("prev_panel_store");
  c.handler<&Self::button_item_clicked>("button_item_clicked");
  c.handler<&Self::open_store_panel_no>("open_store_panel_no");
}

// The mode flag is settled here, so an enable that ran earlier saw only the field's previous
// value; the pause is therefore applied again at the end.
void store_selection::start() {
  button_item_clicked(panel_to_activate);
  is_game_play = engine::find_with_tag(tags::kPlayer) != nullptr;
  // Needs is_game_play to be settled first, because outside a mission the method returns before it
  // messages the supplies controller.
  get_count_of_items();
  if (is_game_play) engine::time().set_time_scale(0);
}

void store_selection::on_enable() {
  if (is_game_play) engine::time().set_time_scale(0);
  get_count_of_items();
}

// The exits here only deactivate the object and make no time call of their own; this is what sets
// the clock going again.
void store_selection::on_disable() { engine::time().set_time_scale(1); }

void store_selection::get_count_of_items() {
  total_coins = get(keys::total_coins);
  total_medi_pack = get(keys::medic_pack_count);
  total_air_strike_pack = get(keys::air_strike_count);
  total_rocket_pack = get(keys::rocket_count);
  // The copies are enough for the menu; in a mission the supplies controller is also told to work
  // out its values again.
  if (!is_game_play) return;
  if (engine::Object* supplies = engine::find_with_tag(tags::kStoreItemController))
    supplies->send_message("calculate_variable_values", {}, engine::Send::dont_require_receiver);
}

// The count parameter refers to the caller's member copy, while count_key names the stored value.
// With 500 coins, a price of 200 and a pack of 3, a stored count of 2 becomes 5 and 300 coins
// remain.
bool store_selection::buy(engine::Object* obj_clicked, const Key<int>& count_key, int& count) {
  const purchase_meta* offer = obj_clicked ? obj_clicked->get<purchase_meta>() : nullptr;
  if (!offer) {
    engine::log::warning("store_selection: the offer has no purchase_meta; nothing bought");
    return false;
  }
  // Other components pay coins into storage too, such as the results screen, so the balance is
  // read afresh before the price is tested.
  total_coins = get(keys::total_coins);
  // A balance equal to the price is enough and leaves 0.
  if (total_coins < offer->price) {
    menu_ui::sound("play_denied_sound");
    menu_ui::show(nec_panel, true);
    // The panel is handed this store under the same message by which the store learns its own
    // previous panel.
    if (nec_panel) nec_panel->send_message("set_prev_panel", engine::Value(&object()));
    return false;
  }
  total_coins -= offer->price;
  set(keys::total_coins, total_coins);
  // The stored count, not the copy: the mission may have spent supplies
  // since the copy was taken.
  count = add(count_key, offer->number_of_items);
  // Has to follow both writes: it replaces the copies with the stored values and, in a mission,
  // prompts the supplies controller.
  get_count_of_items();
  show_values::refresh_all();
  menu_ui::sound("play_purchase_sound");
  return true;
}

void store_selection::buy_medic_pack(engine::Object* obj_clicked) {
  // The result is not needed here: the click sounds after a sale, a refusal or a missing offer
  // alike.
  buy(obj_clicked, keys::medic_pack_count, total_medi_pack);
  menu_ui::click();
}

void store_selection::buy_air_strike_pack(engine::Object* obj_clicked) {
  buy(obj_clicked, keys::air_strike_count, total_air_strike_pack);
  menu_ui::click();
}

void store_selection::buy_rocket_pack(engine::Object* obj_clicked) {
  // The gun hears of new rockets only after a completed sale in a mission, when buy has already
  // stored the count.
  if (buy(obj_clicked, keys::rocket_count, total_rocket_pack) && is_game_play)
    if (engine::Object* gun = engine::find_with_tag(tags::kGun))
      gun->send_message("update_rocket", {}, engine::Send::dont_require_receiver);
  menu_ui::click();
}

void store_selection::show_values_function() { show_values::refresh_all(); }

void store_selection::play_btn_pressed() {
  if (is_game_play) {
    // RESUME goes back to what opened the store; after the mission's end that
    // is the results panel, whose own buttons retry or leave.
    menu_ui::show(prev_panel, true);
  } else {
    menu_ui::show(loading_panel, true);
    if (loading_panel) loading_panel->send_message("start_loading", std::string("assult_scene"));
  }
  object().set_active(false);
  menu_ui::click();
}

void store_selection::back_pressed() {
  // In a mission the store can be opened with an ad banner, as InGameGUI does for med kits and air
  // strikes, so going back takes it down.
  if (is_game_play) Hide_Banner();
  menu_ui::show(prev_panel, true);
  object().set_active(false);
  menu_ui::click();
}

void store_selection::Hide_Banner() { engine::ads::hide_banner(); }

void store_selection::set_prev_panel(engine::Object* panel) { prev_panel = panel; }

// Differs from set_prev_panel in that it also closes the store, without showing the recorded
// panel.
void store_selection::prev_panel_store(engine::Object* panel) {
  prev_panel = panel;
  object().set_active(false);
}

// Everything is hidden before one page and its tab are shown, and the two lists are checked
// separately. With four pages, number 4 or -1 leaves them all hidden.
void store_selection::button_item_clicked(int no) {
  for (auto& page : store_item) menu_ui::show(page, false);
  for (auto& tab : store_item_button) menu_ui::show(tab, false);
  if (no >= 0 && no < static_cast<int>(store_item.size())) menu_ui::show(store_item[no], true);
  if (no >= 0 && no < static_cast<int>(store_item_button.size())) menu_ui::show(store_item_button[no], true);
}

// The number is recorded as well as shown because start opens panel_to_activate. If page 3 is
// requested before start has run, showing it alone would be undone when start went back to the old
// page.
void store_selection::open_store_panel_no(int temp) {
  panel_to_activate = temp;
  button_item_clicked(temp);
}

}  // namespace game
