/*
 * Shapes and reorders right-to-left text with FriBidi, converting each line from UTF-8 to code
 * points and back.
 */
#include "engine/ui/TextShaper.h"

#include "engine/scene/Object.h"

#include <fribidi.h>

#include <vector>

namespace engine {
namespace {

std::string shape_line(std::string_view line) {
  if (line.empty()) return {};
  // UTF-8 has at least one byte per character, so the byte count is room enough.
  std::vector<FriBidiChar> logical(line.size() + 1);
  FriBidiStrIndex n =
      fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(), FriBidiStrIndex(line.size()), logical.data());
  std::vector<FriBidiChar> visual(std::size_t(n) + 1);
  FriBidiParType base = FRIBIDI_PAR_RTL;
  // If FriBidi fails, the line comes back unchanged.
  if (!fribidi_log2vis(logical.data(), n, &base, visual.data(), nullptr, nullptr, nullptr)) return std::string(line);
  // Four bytes is the longest UTF-8 character.
  std::string out(std::size_t(n) * 4 + 1, '\0');
  FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), n, out.data());
  out.resize(std::size_t(bytes));
  return out;
}

}  // namespace

// Lines are shaped separately because reordering across a newline would swap the lines themselves.
// Every newline is put back, a trailing one included.
std::string TextShaper::right_to_left(std::string_view utf8) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    std::size_t end = utf8.find('\n', start);
    out += shape_line(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace engine
