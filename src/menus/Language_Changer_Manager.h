#pragma once
// The one localisation manager: keeps the texts of the selected language
// (stored "language_selected", position in `languageFiles`) and translates
// keys for the labels carrying Langauge_Changer_UI_Text. It survives scene
// changes; a second manager removes its own object.
//
// Place it before any translated label in a scene (or in an earlier scene):
// labels translate when they are enabled and find no texts before it woke.
//
// On the first start (nothing stored yet) it takes the system's language
// when `language_codes` has it; a later choice in the settings is kept.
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
  std::vector<std::string> language_codes;  // "en", "fr"...: the same order as languageFiles
  int Current_Language_Number = 0;
  std::map<int, std::string> lang_dictionary;              // number -> language name
  std::map<std::string, std::string> key_text_dictionary;  // key -> text

  static Language_Changer_Manager* Instance() { return instance.get(); }
  // For texts that code writes: the translation, or the key itself while
  // there is no manager.
  static std::string text_of(const std::string& key);

  void awake() override;
  // The text of a key in the selected language, or "Undefined".
  std::string GetText(const std::string& key);
  // Reads the stored selection and its file again, and translates the
  // labels on screen anew.
  void language_has_been_changed();
  // Each language's own name (its file's LANG), ready for display.
  std::vector<std::string> language_names() const;
  // The first language of `wanted` (codes, most wanted first) that we have, or -1.
  int language_for(const std::vector<std::string>& wanted) const;

 private:
  void read_selected_language();
};

}  // namespace game
