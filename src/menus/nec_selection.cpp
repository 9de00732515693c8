/*
 * Remembers the panel that gave way to this notice and swaps back to it on OK. set_prev_panel has
 * to run before ok_pressed, which has nothing else to tell it where to return.
 */
#include "menus/nec_selection.h"

#include "engine/scene/Object.h"
#include "menus/menu_ui.h"
#include "mission/show_values.h"

namespace game {

FARSHOT_REGISTER(nec_selection) {
  c.field<&Self::prev_panel>("prev_panel");
  c.handler<&Self::set_prev_panel>("set_prev_panel");
  c.handler<&Self::ok_pressed>("ok_pressed");
  c.handler<&Self::show_val>("show_val");
}

void nec_selection::set_prev_panel(engine::Object* panel) { prev_panel = panel; }

void nec_selection::ok_pressed() {
  menu_ui::show(prev_panel, true);
  object().set_active(false);
  menu_ui::click();
}

void nec_selection::show_val() { show_values::refresh_all(); }

}  // namespace game
