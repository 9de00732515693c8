/*
 * Translates through the manager, but gives back the key wherever GetText would answer
 * "Undefined".
 */
#include "menus/Localised.h"

#include "menus/Language_Changer_Manager.h"

namespace game {

std::string localised(const std::string& key) {
  Language_Changer_Manager* manager = Language_Changer_Manager::Instance();
  if (!manager) return key;
  if (!manager->key_text_dictionary.contains(key)) return key;
  const std::string text = manager->GetText(key);  // shaped for right-to-left languages
  // A known key can still be "Undefined" when the stored selection no longer matches the loaded
  // file.
  return text == "Undefined" ? key : text;
}

}  // namespace game
