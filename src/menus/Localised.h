#pragma once
// The text of a key of the language files in the selected language, for
// texts the code writes (labels of the scenes translate themselves). Without
// a language manager, or for a key its file lacks, the key itself: the keys
// are the English texts.
#include <string>

namespace game {

std::string localised(const std::string& key);

}  // namespace game
