/*
 * Breaks a string into positioned lines in two passes: the first finds each line's byte range and
 * width, the second places them by alignment, which needs the number of lines. Lines are font_size
 * apart.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Object.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "engine/ui/ImGuiLayer.h"

namespace engine {

FARSHOT_REGISTER(Text) {
  c.field<&Self::text>("text");
  c.field<&Self::font_size>("font_size");
  c.field<&Self::alignment>("alignment");
  c.field<&Self::wrap>("wrap");
}

std::vector<Text::Line> Text::layout(Vec2 rect_size) const {
  ImFont* font = ImGuiLayer::instance().font();
  float scale = font_size / font->FontSize;
  float wrap_width = wrap ? std::max(rect_size.x, 1.f) : -1.f;
  std::vector<Line> lines;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* s = begin;
  // The `<=` gives a line even for empty text, and a last empty line after a trailing newline:
  // "a\n" makes two.
  while (s <= end) {
    const char* line_end = static_cast<const char*>(std::memchr(s, '\n', std::size_t(end - s)));
    if (!line_end) line_end = end;
    const char* next = line_end;
    if (wrap_width > 0 && s < line_end) {
      const char* cut = font->CalcWordWrapPositionA(scale, s, line_end, wrap_width);
      // A cut that makes no progress is ignored and the rest stays on one line; otherwise the loop
      // would never advance.
      if (cut > s && cut < line_end) next = cut;
    }
    float w = font->CalcTextSizeA(font_size, FLT_MAX, -1.f, s, next).x;
    lines.push_back({std::size_t(s - begin), std::size_t(next - begin), {0, 0}, w});
    if (next == end) break;
    s = next;
    // Just one newline is consumed, so blank lines survive.
    if (*s == '\n')
      ++s;
    else
      while (s < line_end && *s == ' ') ++s;  // a wrapped line does not start with its space
  }
  // The enum lists rows of three: middle_right is 5, so column 2 and row 1.
  int column = int(alignment) % 3, row = int(alignment) / 3;
  float height = font_size * float(lines.size());
  // Three lines at size 24 in a height of 100 start at (100 - 72) / 2 = 14. Text taller than the
  // rectangle gets a negative top when centred or at the bottom.
  float top = row == 0 ? 0 : row == 1 ? (rect_size.y - height) / 2 : rect_size.y - height;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float free = rect_size.x - lines[i].width;
    lines[i].top_left = {column == 0 ? 0 : column == 1 ? free / 2 : free, top + font_size * float(i)};
  }
  return lines;
}

Vec2 Text::preferred_size() const {
  ImFont* font = ImGuiLayer::instance().font();
  ImVec2 s = font->CalcTextSizeA(font_size, FLT_MAX, -1.f, text.data(), text.data() + text.size());
  return {s.x, s.y};
}

}  // namespace engine
