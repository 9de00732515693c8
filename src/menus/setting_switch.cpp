/*
 * Finds the key of an on/off setting by its name, writes it from two buttons and lights the one in
 * force. The state is read again in each update, so a change made outside this row shows without a
 * call to it.
 */
#include "menus/setting_switch.h"

#include "engine/base/Log.h"
#include "engine/render/Window.h"
#include "menus/SettingsApply.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(setting_switch) {
  c.field<&Self::setting>("setting");
  c.field<&Self::on_button>("on_button");
  c.field<&Self::off_button>("off_button");
  c.handler<&Self::turn_on>("turn_on");
  c.handler<&Self::turn_off>("turn_off");
}

void setting_switch::start() {
  // With an unknown name on() reads false, so the OFF button is lit and the buttons do no more
  // than click.
  if (!settings::switch_named(setting)) engine::log::error("setting_switch: \"" + setting + "\" is no on/off setting");
}

bool setting_switch::on() const {
  const Key<int>* key = settings::switch_named(setting);
  // Compares addresses, so switch_named has to return the key object itself, not a copy. An open
  // window's real state wins over the stored one; before it opens the stored one is used.
  if (key == &keys::fullscreen && engine::window::is_open()) return engine::window::fullscreen();
  return key && settings::is_on(*key);
}

void setting_switch::turn_on() { set_to(true); }
void setting_switch::turn_off() { set_to(false); }

void setting_switch::set_to(bool on) {
  if (const Key<int>* key = settings::switch_named(setting)) settings::set_on(*key, on);
  menu_ui::click();
}

void setting_switch::update() {
  const bool lit = on();
  menu_ui::light(on_button.get(), lit);
  menu_ui::light(off_button.get(), !lit);
}

}  // namespace game
