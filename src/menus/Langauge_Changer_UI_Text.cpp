/*
 * Saves the label's text as the key on the first enable, then replaces the shown text with the
 * manager's translation of that key.
 */
#include "menus/Langauge_Changer_UI_Text.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"

namespace game {

FARSHOT_REGISTER(Langauge_Changer_UI_Text) {
  c.field<&Self::temp>("temp");
  c.field<&Self::save_orignal_word>("save_orignal_word");
}

void Langauge_Changer_UI_Text::on_enable() {
  auto* label = object().get<engine::Text>();
  if (!label) return;
  if (!save_orignal_word) {
    temp = label->text;
    save_orignal_word = true;
  }
  translate();
}

void Langauge_Changer_UI_Text::translate() {
  auto* label = object().get<engine::Text>();
  // Without a saved key the lookup would give "Undefined" and overwrite the label's own text.
  if (!label || !save_orignal_word) return;
  if (Language_Changer_Manager* manager = Language_Changer_Manager::Instance()) label->text = manager->GetText(temp);
}

}  // namespace game
