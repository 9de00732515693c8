/*
 * Shows one weapon view at a time and buys, equips or opens the upgrades of the weapon on show.
 * current_weapon is the cursor the handlers share: browsing moves it, while activate_weapon sets
 * it back to the equipped number held in game_data and stores that number. Code that equips a
 * weapon must therefore write game_data before it calls activate_weapon. Moving on also copies the
 * weapon's upgrade levels into game_data.
 */
#include "menus/weapon_selection.h"

#include "core/PrefKeys.h"
#include "core/game_data.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "menus/menu_ui.h"
#include "mission/GameManager.h"
#include "mission/show_values.h"

namespace game {

FARSHOT_REGISTER(weapon_selection) {
  c.field<&Self::total_weapons>("total_weapons");
  c.field<&Self::current_weapon>("current_weapon");
  c.field<&Self::guns>("guns");
  c.field<&Self::not_enough_coinobj>("not_enough_coinobj");
  c.field<&Self::main_menu_panel>("main_menu_panel");
  c.field<&Self::upgrade_panel>("upgrade_panel");
  c.handler<&Self::activate_weapon>("activate_weapon");
  c.handler<&Self::disable_all>("disable_all");
  c.handler<&Self::next_weapon_btn_click>("next_weapon_btn_click");
  c.handler<&Self::prev_weapon_btn_click>("prev_weapon_btn_click");
  c.handler<&Self::buy_weapon>("buy_weapon");
  c.handler<&Self::set_game_data_values>("set_game_data_values");
  c.handler<&Self::next_pressed>("next_pressed");
  c.handler<&Self::back_pressed>("back_pressed");
  c.handler<&Self::upgrade_weapon>("upgrade_weapon");
  c.handler<&Self::show_total_coins>("show_total_coins");
}

void weapon_selection::on_enable() {
  show_values::refresh_all();
  activate_weapon();
  // The size counts the unused entry 0, so three weapons give 4; prev_weapon_btn_click relies on
  // this when it wraps.
  total_weapons = static_cast<int>(guns.size());
}

// Numbers outside the list are ignored, so callers may pass a stored or stepped number without
// checking it.
void weapon_selection::show_view(int i, bool shown) {
  if (i >= 0 && i < static_cast<int>(guns.size())) menu_ui::show(guns[i], shown);
}

void weapon_selection::activate_weapon() {
  int w = game_data::Instance()->ist_weapon_no();
  // A fresh install has equipped nothing yet: the screen offers weapon 1.
  if (w == 0) w = 1;
  // The loop starts at 1 and leaves view 0 as it is. An equipped number beyond the list hides all
  // the views it covers.
  for (int i = 1; i < static_cast<int>(guns.size()); ++i) show_view(i, i == w);
  current_weapon = w;
  set(keys::current_weapon, w);
}

void weapon_selection::disable_all() {
  for (int i = 1; i < static_cast<int>(guns.size()); ++i) show_view(i, false);
}

// The button supplies the number to show; it is not counted on from current_weapon. With four
// entries, 4 wraps to 1, and so does 0.
void weapon_selection::next_weapon_btn_click(int no) {
  show_view(current_weapon, false);
  if (no < 1 || no >= static_cast<int>(guns.size())) no = 1;
  show_view(no, true);
  current_weapon = no;
  menu_ui::click();
}

void weapon_selection::prev_weapon_btn_click() {
  show_view(current_weapon, false);
  --current_weapon;
  // With total_weapons at 4, stepping back from 1 gives 0, which wraps to 3, the last view.
  if (current_weapon < 1) current_weapon = total_weapons - 1;
  show_view(current_weapon, true);
  menu_ui::click();
}

// The price is read from the label's text. With 1000 coins and a label of 400, the weapon is
// unlocked and equipped and 600 coins are stored; a balance equal to the price is enough.
void weapon_selection::buy_weapon(engine::Object* coins_req) {
  const int coins = get(keys::total_coins);
  const std::optional<int> price = menu_ui::label_number(coins_req ? coins_req->get<engine::Text>() : nullptr);
  // A negative price is refused as well, because subtracting it would add coins.
  if (!price || *price < 0) {
    engine::log::warning("weapon_selection: the price label shows no price; nothing bought");
  } else if (coins >= *price) {
    set(keys::weapons_unlocked(current_weapon), 1);
    set(keys::current_weapon, current_weapon);
    // Must come before activate_weapon, which reads the equipped number back; otherwise the
    // previous weapon would return to the screen and to storage.
    game_data::Instance()->set_ist_weapon_no(current_weapon);
    disable_all();
    activate_weapon();
    set(keys::total_coins, coins - *price);
    // Comes after the new balance is stored, so the displays are refreshed from the reduced
    // amount.
    show_values::refresh_all();
    menu_ui::sound("play_purchase_sound");
  } else if (not_enough_coinobj) {
    // Without the panel a refused purchase only clicks, and the weapon screen stays open.
    menu_ui::sound("play_denied_sound");
    not_enough_coinobj->set_active(true);
    not_enough_coinobj->send_message("set_prev_panel", engine::Value(&object()));
    object().set_active(false);
  }
  menu_ui::click();
}

void weapon_selection::set_game_data_values() {
  game_data* data = game_data::Instance();
  data->set_ist_weapon_no(current_weapon);
  // A level the upgrade screen never wrote is the first one: read as 0 it
  // would send the weapon into the mission with an empty clip.
  auto level = [this](std::string_view upgrade) {
    // The key is built from the weapon and the upgrade's name, so each weapon keeps its own
    // levels.
    const BuiltKey<int> key = keys::weapon_upgrade(current_weapon, upgrade);
    return has(key) ? get(key) : 1;
  };
  data->ist_clip_size = level(keys::kClipSize);
  data->ist_damage = level(keys::kDamage);
  // The zoom is the level of the stability upgrade; there is no separate zoom upgrade read here.
  data->zoom = level(keys::kStability);
}

void weapon_selection::next_pressed() {
  set_game_data_values();
  object().set_active(false);
  menu_ui::click();
}

void weapon_selection::back_pressed() {
  object().set_active(false);
  menu_ui::show(main_menu_panel, true);
  menu_ui::click();
}

void weapon_selection::upgrade_weapon(int num) {
  // Must be set before the upgrade panel is shown, because weapons_upgrade reads it as it is
  // enabled.
  GameManager::weapon_upgrade_no = num;
  object().set_active(false);
  menu_ui::show(upgrade_panel, true);
  menu_ui::click();
}

void weapon_selection::show_total_coins() { show_values::refresh_all(); }

}  // namespace game
