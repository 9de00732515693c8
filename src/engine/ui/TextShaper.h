#pragma once
// Right-to-left text for display: joins Arabic letters into their
// presentation forms and puts the characters in visual order (left to right
// as drawn), line by line. Text components draw strings as given, so a
// string shaped here must not be shaped again.
#include <string>
#include <string_view>

namespace engine {

class TextShaper {
 public:
  // UTF-8 in, UTF-8 out; the paragraph direction is right to left.
  static std::string right_to_left(std::string_view utf8);
};

}  // namespace engine
