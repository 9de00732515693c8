/*
 * Loads one language at a time and answers key lookups from it. awake picks the surviving manager,
 * settles the stored selection and calls read_selected_language, which fills both dictionaries
 * from the selected file. GetText compares the stored selection with the loaded language on each
 * call, so code that stores a new selection must then call language_has_been_changed; until it
 * does, lookups give "Undefined".
 */
#include "menus/Language_Changer_Manager.h"

#include "core/PrefKeys.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/World.h"
#include "engine/ui/TextShaper.h"
#include "menus/Langauge_Changer_UI_Text.h"

#include <algorithm>

namespace game {

FARSHOT_REGISTER(Language_Changer_Manager) {
  c.field<&Self::languageFiles>("languageFiles");
  c.field<&Self::language_codes>("language_codes");
  c.field<&Self::Current_Language_Number>("Current_Language_Number");
  c.handler<&Self::language_has_been_changed>("language_has_been_changed");
}

void Language_Changer_Manager::awake() {
  // A later manager leaves before touching instance or the stored selection, so the first one
  // stays in charge.
  if (Language_Changer_Manager* other = instance.get(); other && other != this) {
    engine::destroy(&object());
    return;
  }
  engine::world().survive_scene_change(&object());
  instance = this;
  if (!has(keys::language_selected)) {
    const int system = language_for(engine::system_language::preferred());
    // With no match nothing is stored, so the selection stays at its default and the next start
    // tries the system's languages again.
    if (system >= 0) set(keys::language_selected, system);
  }
  read_selected_language();
}

std::string Language_Changer_Manager::text_of(const std::string& key) {
  Language_Changer_Manager* m = Instance();
  return m ? m->GetText(key) : key;
}

int Language_Changer_Manager::language_for(const std::vector<std::string>& wanted) const {
  // The shorter list sets the limit, so an index returned is valid in both. The outer loop runs
  // over the wishes: with codes "en", "fr" and wishes "de", "fr", "de" finds nothing and "fr"
  // gives 1.
  const int count = static_cast<int>(std::min(language_codes.size(), languageFiles.size()));
  for (const std::string& code : wanted)
    for (int i = 0; i < count; ++i)
      if (language_codes[static_cast<std::size_t>(i)] == code) return i;
  return -1;
}

std::vector<std::string> Language_Changer_Manager::language_names() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < languageFiles.size(); ++i) {
    // Reads and parses every file in full on each call, and a faulty one throws out of here.
    std::string name = languageFiles[i].read().lang;
    if (static_cast<int>(i) == kRightToLeftLanguage) name = engine::TextShaper::right_to_left(name);
    names.push_back(std::move(name));
  }
  return names;
}

void Language_Changer_Manager::language_has_been_changed() {
  read_selected_language();
  // Disabled labels are passed over because they translate themselves when next enabled.
  for (Langauge_Changer_UI_Text* label : engine::world().find_all_components<Langauge_Changer_UI_Text>())
    if (label->enabled()) label->translate();
}

void Language_Changer_Manager::read_selected_language() {
  Current_Language_Number = get(keys::language_selected);
  // Emptied before the checks, so a bad number or a file that throws leaves no texts of the
  // previous language behind.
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
  // The parser has already refused repeated keys, so emplace drops no entry.
  for (auto& e : texts.entries) key_text_dictionary.emplace(std::move(e.key), std::move(e.text));
}

std::string Language_Changer_Manager::GetText(const std::string& key) {
  Current_Language_Number = get(keys::language_selected);
  if (!lang_dictionary.contains(Current_Language_Number)) return "Undefined";
  auto it = key_text_dictionary.find(key);
  if (it == key_text_dictionary.end()) return "Undefined";
  // Shaping happens on the way out; the dictionary keeps the text as the file has it.
  if (Current_Language_Number == kRightToLeftLanguage) return engine::TextShaper::right_to_left(it->second);
  return it->second;
}

}  // namespace game
