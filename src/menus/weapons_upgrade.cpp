/*
 * Shows the one weapon view chosen before the screen opened. The choice arrives through the static
 * GameManager::weapon_upgrade_no, which weapon_selection writes before it shows the upgrade panel,
 * and on_enable passes it to activate_weapon. Going back hides the views and returns to the weapon
 * screen.
 */
#include "menus/weapons_upgrade.h"

#include "engine/scene/Object.h"
#include "menus/menu_ui.h"
#include "mission/GameManager.h"
#include "mission/show_values.h"

namespace game {

FARSHOT_REGISTER(weapons_upgrade) {
  c.field<&Self::current_weapon>("current_weapon");
  c.field<&Self::guns>("guns");
  c.field<&Self::weapons_selection_panel>("weapons_selection_panel");
  c.handler<&Self::activate_weapon>("activate_weapon");
  c.handler<&Self::disable_all>("disable_all");
  c.handler<&Self::show_total_coins>("show_total_coins");
  c.handler<&Self::back_pressed>("back_pressed");
}

void weapons_upgrade::on_enable() { activate_weapon(GameManager::weapon_upgrade_no); }

void weapons_upgrade::activate_weapon(int num) {
  // Entry 0 is included here, so it shows for num 0 and is hidden otherwise; a number outside the
  // list hides them all.
  for (int i = 0; i < static_cast<int>(guns.size()); ++i) menu_ui::show(guns[i], i == num);
  current_weapon = num;
}

void weapons_upgrade::disable_all() {
  // Starts at 1, so entry 0 keeps its state.
  for (int i = 1; i < static_cast<int>(guns.size()); ++i) menu_ui::show(guns[i], false);
}

void weapons_upgrade::show_total_coins() { show_values::refresh_all(); }

void weapons_upgrade::back_pressed() {
  disable_all();
  object().set_active(false);
  menu_ui::show(weapons_selection_panel, true);
  menu_ui::click();
}

}  // namespace game
