#pragma once
// A text label in DejaVu Sans. The string is UTF-8 and drawn as given (left to
// right); shape right-to-left strings first with TextShaper.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
  upper_left,
  upper_center,
  upper_right,
  middle_left,
  middle_center,
  middle_right,
  lower_left,
  lower_center,
  lower_right,
};
template <>
struct EnumNames<TextAlignment> {
  static constexpr const char* names[] = {"upper_left",  "upper_center",  "upper_right",
                                          "middle_left", "middle_center", "middle_right",
                                          "lower_left",  "lower_center",  "lower_right"};
};

class Text : public Graphic {
  FARSHOT_COMPONENT(Text, Graphic)
 public:
  Text() { raycast_target = false; }

  std::string text;
  float font_size = 24;  // canvas units
  TextAlignment alignment = TextAlignment::upper_left;
  bool wrap = true;  // break lines at the rectangle's width

  struct Line {
    std::size_t begin, end;  // bytes of `text`
    Vec2 top_left;           // from the rectangle's top-left corner, y down
    float width;
  };
  // The lines as laid out in a rectangle of that size (canvas units).
  std::vector<Line> layout(Vec2 rect_size) const;
  // Size of the whole text without wrapping.
  Vec2 preferred_size() const;
};

}  // namespace engine
