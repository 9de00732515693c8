/*
 * Swaps this screen with the panel it was opened over. open_over has to store that panel, because
 * back_pressed has nothing but prev_panel to tell it what to show again.
 */
#include "menus/settings_return.h"

#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(settings_return) {
  c.field<&Self::prev_panel>("prev_panel");
  c.handler<&Self::open_over>("open_over");
  c.handler<&Self::back_pressed>("back_pressed");
}

void settings_return::open_over(engine::Object* panel) {
  prev_panel = panel;
  menu_ui::show(panel, false);
  object().set_active(true);
  menu_ui::click();
}

void settings_return::back_pressed() {
  object().set_active(false);
  menu_ui::show(prev_panel, true);
  menu_ui::click();
}

}  // namespace game
