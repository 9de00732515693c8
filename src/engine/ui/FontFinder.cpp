// The browser build has no fontconfig: WebFontFinder.cpp answers there.
#ifndef __EMSCRIPTEN__
#include "engine/ui/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine::fonts {
namespace {

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// fontconfig's default configuration, loaded once for the process and
// released at its end (without FcFini, what it read is lost, not freed).
bool ready() {
  // A function-local static initialises once, on first use, and calls FcFini at exit only if
  // FcInit succeeded.
  struct Library {
    bool ok = FcInit() == FcTrue;
    ~Library() {
      if (ok) FcFini();
    }
  };
  static const Library library;
  return library.ok;
}

// The string belongs to the pattern, so it is returned as a copy that outlives it.
std::string file_of(FcPattern* p) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
  return reinterpret_cast<const char*>(file);
}

// A font without a character set is treated as lacking every needed character.
std::vector<char32_t> lacking(FcPattern* p, std::u32string_view needed) {
  FcCharSet* set = nullptr;
  std::vector<char32_t> out;
  const bool has_set = FcPatternGetCharSet(p, FC_CHARSET, 0, &set) == FcResultMatch && set;
  for (char32_t c : needed)
    if (!has_set || !FcCharSetHasChar(set, c)) out.push_back(c);
  return out;
}

// Takes ownership of `p`: the returned Pattern destroys it, so callers must not. Both
// substitutions have to run before matching or sorting.
Pattern prepared(FcPattern* p) {
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  return Pattern(p);
}

}  // namespace

// When fontconfig is unavailable or finds nothing, `file` stays empty and all of `needed` is
// reported missing.
Match match(std::string_view family, std::u32string_view needed) {
  Match m;
  if (!ready()) {
    m.missing.assign(needed.begin(), needed.end());
    return m;
  }
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  Pattern want = prepared(p);
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(nullptr, want.get(), &result));
  if (!found) {
    m.missing.assign(needed.begin(), needed.end());
    return m;
  }
  m.file = file_of(found.get());
  m.missing = lacking(found.get(), needed);
  return m;
}

std::string covering(std::u32string_view needed) {
  if (!ready() || needed.empty()) return {};
  FcCharSet* chars = FcCharSetCreate();
  for (char32_t c : needed) FcCharSetAddChar(chars, c);
  FcPattern* p = FcPatternCreate();
  FcPatternAddCharSet(p, FC_CHARSET, chars);
  // The pattern keeps its own reference to the set, so this releases only the local one.
  FcCharSetDestroy(chars);
  Pattern want = prepared(p);
  FcResult result = FcResultNoMatch;
  // FcFalse turns trimming off, so fonts that add no new characters over earlier ones stay in the
  // list as candidates.
  FcFontSet* sorted = FcFontSort(nullptr, want.get(), FcFalse, nullptr, &result);
  std::string file;
  // The sort order alone does not promise full coverage, so each font is checked, and the first
  // complete one with a file path ends the loop.
  for (int i = 0; sorted && i < sorted->nfont && file.empty(); ++i)
    if (lacking(sorted->fonts[i], needed).empty()) file = file_of(sorted->fonts[i]);
  if (sorted) FcFontSetDestroy(sorted);
  return file;
}

}  // namespace engine::fonts
#endif
