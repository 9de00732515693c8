#include "menus/Language_Changer_Manager.h"

#include "core/PrefKeys.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/TextShaper.h"

namespace game {

FARSHOT_REGISTER(Language_Changer_Manager) {
  c.field<&Self::languageFiles>("languageFiles");
  c.field<&Self::Current_Language_Number>("Current_Language_Number");
  c.handler<&Self::language_has_been_changed>("language_has_been_changed");
}

void Language_Changer_Manager::awake() {
  if (Language_Changer_Manager* other = instance.get(); other && other != this) {
    engine::destroy(&object());
    return;
  }
  engine::world().survive_scene_change(&object());
  instance = this;
  language_has_been_changed();
}

void Language_Changer_Manager::language_has_been_changed() {
  Current_Language_Number = get(keys::language_selected);
  lang_dictionary.clear();
  key_text_dictionary.clear();
  const int count = static_cast<int>(languageFiles.size());
  if (Current_Language_Number < 0 || Current_Language_Number >= count) {
    engine::log::warning("Language_Changer_Manager has no language file " + std::to_string(Current_Language_Number));
    return;
  }
  const LanguageFile& file = languageFiles[Current_Language_Number];
  LanguageFile::Contents texts = file.read();
  // A file out of place would leave every label "Undefined" without a word.
  if (texts.id != Current_Language_Number)
    throw engine::DataError(file.path(), "the root element",
                            "expected ID " + std::to_string(Current_Language_Number) +
                                ", the file's place in languageFiles, found " + std::to_string(texts.id));
  lang_dictionary[texts.id] = texts.lang;
  for (auto& e : texts.entries) key_text_dictionary.emplace(std::move(e.key), std::move(e.text));
}

std::string Language_Changer_Manager::GetText(const std::string& key) {
  Current_Language_Number = get(keys::language_selected);
  if (!lang_dictionary.contains(Current_Language_Number)) return "Undefined";
  auto it = key_text_dictionary.find(key);
  if (it == key_text_dictionary.end()) return "Undefined";
  if (Current_Language_Number == kRightToLeftLanguage) return engine::TextShaper::right_to_left(it->second);
  return it->second;
}

}  // namespace game
