#pragma once
// The one localisation manager: keeps the texts of the selected language
// (stored "language_selected", position in `languageFiles`) and translates
// keys for the labels carrying Langauge_Changer_UI_Text. It survives scene
// changes; a second manager removes its own object.
//
// Place it before any translated label in a scene (or in an earlier scene):
// labels translate when they are enabled and find no texts before it woke.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "menus/LanguageFile.h"

namespace game {

class Language_Changer_Manager : public engine::Component {
  FARSHOT_COMPONENT(Language_Changer_Manager, engine::Component)
 public:
  static constexpr int kRightToLeftLanguage = 5;  // Arabic: shaped for display

  static inline engine::Ref<Language_Changer_Manager> instance;
  static inline bool objCreated = false;
  std::vector<LanguageFile> languageFiles;  // by language number
  int Current_Language_Number = 0;
  std::map<int, std::string> lang_dictionary;              // number -> language name
  std::map<std::string, std::string> key_text_dictionary;  // key -> text

  static Language_Changer_Manager* Instance() { return instance.get(); }

  void awake() override;
  // The text of a key in the selected language, or "Undefined".
  std::string GetText(const std::string& key);
  // Reads the stored selection and its file again.
  void language_has_been_changed();
};

}  // namespace game
