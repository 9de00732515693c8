/*
 * Keeps one weapon's store page, upgrade page and button on view by using a single index into
 * three lists; start takes the index from the equipped weapon, and item_clicked takes it from the
 * caller.
 */
#include "menus/store_item_open.h"

#include "core/game_data.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(store_item_open) {
  c.field<&Self::items>("items");
  c.field<&Self::items_upgrade>("items_upgrade");
  c.field<&Self::items_button>("items_button");
  c.handler<&Self::item_clicked>("item_clicked");
}

void store_item_open::start() { item_clicked(game_data::Instance()->ist_weapon_no()); }

void store_item_open::item_clicked(int no) {
  for (auto* list : {&items, &items_upgrade, &items_button})
    for (auto& o : *list) menu_ui::show(o, false);
  // Each list is checked against its own size, so -1 or 3 leaves a three-entry list fully hidden.
  for (auto* list : {&items, &items_upgrade, &items_button})
    if (no >= 0 && no < static_cast<int>(list->size())) menu_ui::show((*list)[no], true);
}

}  // namespace game
