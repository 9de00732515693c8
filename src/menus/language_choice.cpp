/*
 * Fills the language list and stores the player's pick. Opening the list, enabling the component
 * and choosing all pass through show_names, which takes the names from the manager and the number
 * from the stored key. Buttons, marks and names share one index, the language number, so the three
 * lists must keep the same order.
 */
#include "menus/language_choice.h"

#include "core/PrefKeys.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/menu_ui.h"

namespace game {

FARSHOT_REGISTER(language_choice) {
  c.field<&Self::list_panel>("list_panel");
  c.field<&Self::language_buttons>("language_buttons");
  c.field<&Self::chosen_marks>("chosen_marks");
  c.field<&Self::current_name>("current_name");
  c.handler<&Self::open_language_list>("open_language_list");
  c.handler<&Self::close_language_list>("close_language_list");
  c.handler<&Self::choose_language>("choose_language");
}

void language_choice::on_enable() { show_names(); }

// Without a manager everything keeps its last look. The chosen number is read from storage each
// time, so a caller that changes it must store it first.
void language_choice::show_names() {
  Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
  if (!manager) return;
  const std::vector<std::string> names = manager->language_names();
  const int chosen = get(keys::language_selected);
  // Stops at the shorter list, so a spare button keeps its own text.
  for (std::size_t i = 0; i < language_buttons.size() && i < names.size(); ++i) {
    if (!language_buttons[i]) continue;
    if (auto* label = language_buttons[i]->get_in_children<engine::Text>(true)) label->text = names[i];
  }
  // A stored number outside the names hides every mark without a match and leaves current_name as
  // it was.
  for (std::size_t i = 0; i < chosen_marks.size(); ++i) menu_ui::show(chosen_marks[i], static_cast<int>(i) == chosen);
  if (current_name && chosen >= 0 && chosen < static_cast<int>(names.size()))
    current_name->text = names[static_cast<std::size_t>(chosen)];
}

void language_choice::open_language_list() {
  show_names();
  menu_ui::show(list_panel, true);
  menu_ui::click();
}

void language_choice::close_language_list() {
  menu_ui::show(list_panel, false);
  menu_ui::click();
}

void language_choice::choose_language(int number) {
  Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
  // A number outside languageFiles is not stored, yet the list still closes.
  if (manager && number >= 0 && number < static_cast<int>(manager->languageFiles.size())) {
    set(keys::language_selected, number);
    manager->language_has_been_changed();
  }
  show_names();
  close_language_list();
}

}  // namespace game
