/*
 * Turns two buttons into writes of the shared network policy and draws both marks from it. The
 * marks are read back from the policy after a write and on enabling, so they also follow a change
 * made while the row was hidden.
 */
#include "menus/network_setting.h"

#include "engine/scene/Object.h"
#include "menus/menu_ui.h"
#include "promotion/NetworkPolicy.h"

namespace game {

FARSHOT_REGISTER(network_setting) {
  c.field<&Self::on_mark>("on_mark");
  c.field<&Self::off_mark>("off_mark");
  c.handler<&Self::turn_network_on>("turn_network_on");
  c.handler<&Self::turn_network_off>("turn_network_off");
}

void network_setting::on_enable() { show_state(); }

void network_setting::show_state() {
  const bool off = NetworkPolicy::network_off();
  menu_ui::show(on_mark, !off);
  menu_ui::show(off_mark, off);
}

void network_setting::turn_network_on() {
  NetworkPolicy::set_network_off(false);
  show_state();
  menu_ui::click();
}

void network_setting::turn_network_off() {
  NetworkPolicy::set_network_off(true);
  show_state();
  menu_ui::click();
}

}  // namespace game
