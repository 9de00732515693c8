/*
 * Switches its own object off when a condition fails and never switches it on. start and later
 * enablings run the same decide, so a button enabled again is judged again.
 */
#include "menus/can_enable.h"

#include "core/PrefKeys.h"
#include "engine/scene/Object.h"
#include "menus/preloadingscene.h"
#include "menus/read_date.h"

namespace game {

FARSHOT_REGISTER(can_enable) {
  c.field<&Self::is_language_changer_button>("is_language_changer_button");
  c.field<&Self::can_show_without_date>("can_show_without_date");
}

void can_enable::start() {
  started_once_ = true;
  decide();
}

// The first enabling comes before start, which decides anyway.
void can_enable::on_enable() {
  if (started_once_) decide();
}

void can_enable::decide() {
  if (!can_show_without_date && !read_date::dev_release && !is_language_changer_button) object().set_active(false);
  // Tested separately, so can_show_without_date does not lift the country rule.
  if (!preloadingscene::ignore_country && get(keys::which_country) == read_date_base::kExcludedCountry)
    object().set_active(false);
}

}  // namespace game
