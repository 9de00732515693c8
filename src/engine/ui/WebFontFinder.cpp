// The browser build's fonts: the page packs the DejaVu Sans font the
// desktop finds through fontconfig (cmake/WebTargets.cmake); the characters
// it lacks are looked up in its own character map.
#ifdef __EMSCRIPTEN__
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/ui/FontFinder.h"

namespace engine::fonts {
namespace {

constexpr const char* kPackedFont = "/game/fonts/DejaVuSans.ttf";

struct Font {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  bool ok = false;
};

const Font& packed() {
  static const Font font = [] {
    Font f;
    std::ifstream in(kPackedFont, std::ios::binary);
    f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f.ok = !f.bytes.empty() && stbtt_InitFont(&f.info, f.bytes.data(), stbtt_GetFontOffsetForIndex(f.bytes.data(), 0));
    return f;
  }();
  return font;
}

std::vector<char32_t> lacking(std::u32string_view needed) {
  std::vector<char32_t> out;
  for (char32_t c : needed)
    if (!packed().ok || stbtt_FindGlyphIndex(&packed().info, static_cast<int>(c)) == 0) out.push_back(c);
  return out;
}

}  // namespace

// Every family asked for is the packed font, its nearest installed match.
Match match(std::string_view, std::u32string_view needed) {
  Match m;
  if (packed().ok) m.file = kPackedFont;
  m.missing = lacking(needed);
  return m;
}

std::string covering(std::u32string_view needed) {
  return packed().ok && !needed.empty() && lacking(needed).empty() ? kPackedFont : std::string();
}

}  // namespace engine::fonts
#endif
