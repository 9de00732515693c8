/*
 * Reads the stored mute setting in each update and lights one button of the pair, without writing
 * the setting itself.
 */
#include "menus/setting_toggle.h"

#include "core/PrefKeys.h"
#include "engine/scene/Object.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(setting_toggle) {
  c.field<&Self::setting>("setting");
  c.field<&Self::on_button>("on_button");
  c.field<&Self::off_button>("off_button");
  c.field<&Self::chosen>("chosen");
  c.field<&Self::other>("other");
  c.field<&Self::chosen_ink>("chosen_ink");
  c.field<&Self::other_ink>("other_ink");
}

// A name other than "Sound" reads the music setting, and a stored text other than "yes" counts as
// not muted.
bool setting_toggle::muted() const { return get(setting == "Sound" ? keys::Sound : keys::Music) == "yes"; }

void setting_toggle::update() {
  const bool off = muted();
  // The setting stores muting, so the ON button takes the inverse.
  paint(on_button.get(), !off);
  paint(off_button.get(), off);
}

void setting_toggle::paint(engine::Object* button, bool lit) const {
  menu_ui::light(button, lit, {chosen, other, chosen_ink, other_ink});
}

}  // namespace game
