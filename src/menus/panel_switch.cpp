/*
 * Two button handlers switch the component's own object on and off. open_panel acts on a hidden
 * object, so its call has to come from outside that object.
 */
#include "menus/panel_switch.h"

#include "engine/scene/Object.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(panel_switch) {
  c.handler<&Self::open_panel>("open_panel");
  c.handler<&Self::close_panel>("close_panel");
}

void panel_switch::open_panel() {
  object().set_active(true);
  menu_ui::click();
}

void panel_switch::close_panel() {
  object().set_active(false);
  menu_ui::click();
}

}  // namespace game
