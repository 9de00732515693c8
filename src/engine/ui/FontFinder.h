#pragma once
// Interface fonts through fontconfig, so the game takes what the system has
// installed instead of a fixed path.
#include <string>
#include <string_view>
#include <vector>

namespace engine::fonts {

struct Match {
  std::string file;               // empty when fontconfig found nothing
  std::vector<char32_t> missing;  // asked-for characters the font lacks
};

// The font fontconfig picks for `family` (its nearest installed match), and
// which of `needed` it cannot draw.
Match match(std::string_view family, std::u32string_view needed = {});

// The best installed font that draws every character of `needed`; empty when none does.
std::string covering(std::u32string_view needed);

}  // namespace engine::fonts
