#pragma once
// The language row of the settings: shows the language in use by its own
// name and opens a list of every language, each under its own name; a
// choice is stored ("language_selected") and every label on screen changes
// at once.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class language_choice : public engine::Component {
  FARSHOT_COMPONENT(language_choice, engine::Component)
 public:
  engine::Ref<engine::Object> list_panel;
  std::vector<engine::Ref<engine::Object>> language_buttons;  // by language number; a Text below each
  std::vector<engine::Ref<engine::Object>> chosen_marks;      // by language number: shown on the one in use
  engine::Ref<engine::Text> current_name;

  void on_enable() override;
  void open_language_list();
  void close_language_list();
  void choose_language(int number);

 private:
  void show_names();
};

}  // namespace game
