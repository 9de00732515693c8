/*
 * Compares a card's weapon number with the one in game_data and shows either the equip button or
 * the equipped mark with the play button. A press passes the choice to the weapon_selection screen
 * by message, then the card reads game_data again.
 */
#include "menus/equip_weapon_buttons.h"

#include <algorithm>

#include "core/game_data.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "menus/guns.h"
#include "menus/menu_ui.h"
#include "menus/weapon_selection.h"

namespace game {

FARSHOT_REGISTER(equip_weapon_buttons) {
  c.field<&Self::equip_btn_obj>("equip_btn_obj");
  c.field<&Self::equiped_btn_obj>("equiped_btn_obj");
  c.field<&Self::play_button>("play_button");
  c.field<&Self::store_tut_panel>("store_tut_panel");
  c.field<&Self::my_weapon_no>("my_weapon_no");
  c.field<&Self::weapon_no>("weapon_no");
  c.handler<&Self::activate_equip_btn>("activate_equip_btn");
  c.handler<&Self::btn_equip>("btn_equip");
  c.handler<&Self::set_data_values>("set_data_values");
}

void equip_weapon_buttons::start() { activate_equip_btn(); }

void equip_weapon_buttons::on_enable() { activate_equip_btn(); }

void equip_weapon_buttons::activate_equip_btn() {
  // A fresh install holds weapon 0, the same rifle as weapon 1: that card is
  // the equipped one, with its PLAY button, not one still to equip.
  weapon_no = std::max(game_data::Instance()->ist_weapon_no(), 1);
  // A guns component on the same object overrides the number set in the field; without one the
  // field stands.
  if (const guns* card = object().get<guns>()) my_weapon_no = card->this_weapon_no;
  const bool equipped = weapon_no == my_weapon_no;
  menu_ui::show(equiped_btn_obj, equipped);
  menu_ui::show(equip_btn_obj, !equipped);
  menu_ui::show(play_button, equipped);
}

void equip_weapon_buttons::btn_equip() {
  // Sent first, so that activate_equip_btn reads game_data after the message and not before it.
  set_data_values();
  activate_equip_btn();
  menu_ui::click();
}

void equip_weapon_buttons::set_data_values() {
  if (weapon_selection* screen = engine::world().find_component<weapon_selection>())
    screen->object().send_message("set_game_data_values");
}

}  // namespace game
