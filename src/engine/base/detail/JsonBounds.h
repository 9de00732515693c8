#pragma once
// What a data file's text must keep before it is parsed. The decoders walk
// nested values recursively, so a deep file would overflow the stack; and a
// number too large for a double has no value to read. Both are reported at
// their line and column.
#include <string>
#include <string_view>

namespace engine {

class JsonBounds {
 public:
  // Lists and objects inside each other; the deepest shipped file uses 20.
  static constexpr int kMaxDepth = 256;

  // Throws DataError(file, "line L, column C", ...) at the first break.
  static void check(const std::string& file, std::string_view text);
};

}  // namespace engine
