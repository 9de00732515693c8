/*
 * Shows one of two objects, depending on whether the stored ownership value is nonzero. Each
 * enabling reads it again, and the registered handler allows a refresh while the card stays
 * enabled.
 */
#include "menus/guns.h"

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(guns) {
  c.field<&Self::this_weapon_no>("this_weapon_no");
  c.field<&Self::locked_obj>("locked_obj");
  c.field<&Self::unlocked_obj>("unlocked_obj");
  c.field<&Self::max_upgrade_limit>("max_upgrade_limit");
  c.handler<&Self::activate_lock_unlock>("activate_lock_unlock");
}

void guns::awake() {
  weapon_string = std::to_string(this_weapon_no);
  defaults::weapon_card(this_weapon_no);
}

void guns::on_enable() { activate_lock_unlock(); }

void guns::activate_lock_unlock() {
  const bool owned = get(keys::weapons_unlocked(this_weapon_no)) != 0;
  menu_ui::show(locked_obj, !owned);
  menu_ui::show(unlocked_obj, owned);
}

}  // namespace game
