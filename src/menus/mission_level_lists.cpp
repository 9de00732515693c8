#include "menus/mission_level_lists.h"

#include "engine/scene/Object.h"
#include "menus/main_menu_1.h"

namespace game {

FARSHOT_REGISTER(mission_level_lists) { c.field<&Self::lists>("lists"); }

void mission_level_lists::on_enable() {
  // A mission number the lists do not reach (none chosen yet, say) shows the first.
  const int count = static_cast<int>(lists.size());
  const int chosen = main_menu_1::mission_no >= 0 && main_menu_1::mission_no < count ? main_menu_1::mission_no : 0;
  for (int i = 0; i < count; ++i)
    if (lists[i]) lists[i]->set_active(i == chosen);
}

}  // namespace game
