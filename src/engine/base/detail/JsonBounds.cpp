/*
 * Scans a data file's text once, before parsing, and throws a DataError at the first nesting that
 * is too deep or number that is too large. Strings and comments are skipped whole, so brackets and
 * digits inside them do not count. Every move goes through step(), which keeps line and column in
 * line with the index. Other syntax errors are not reported here.
 */
#include "engine/base/detail/JsonBounds.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/base/DataError.h"

namespace engine {
namespace {

// Walks the text as the parser will (strings, comments), keeping the place.
class Scanner {
 public:
  Scanner(const std::string& file, std::string_view text) : file_(file), text_(text) {}

  void run() {
    int depth = 0;
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '"') {
        skip_string();
      } else if (c == '/' && next_is('/')) {
        while (i_ < text_.size() && text_[i_] != '\n') step();
      } else if (c == '/' && next_is('*')) {
        skip_block_comment();
      } else if (c == '[' || c == '{') {
        // The 256th open level passes and the 257th throws, before stepping, so the place is that
        // of the bracket.
        if (++depth > JsonBounds::kMaxDepth)
          fail("expected lists and objects nested at most " + std::to_string(JsonBounds::kMaxDepth) + " deep");
        step();
      } else if (c == ']' || c == '}') {
        --depth;
        step();
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        number();
      } else {
        step();
      }
    }
  }

 private:
  bool next_is(char c) const { return i_ + 1 < text_.size() && text_[i_ + 1] == c; }

  // Needs i_ to be inside the text. Columns count bytes, not characters.
  void step() {
    if (text_[i_] == '\n')
      ++line_, col_ = 1;
    else
      ++col_;
    ++i_;
  }

  void skip_string() {
    step();
    // A line end also stops an unclosed string, so the lines after it are still scanned.
    while (i_ < text_.size() && text_[i_] != '"' && text_[i_] != '\n') {
      // Passes the backslash, so the step below takes the escaped character and \" does not end
      // the string.
      if (text_[i_] == '\\' && i_ + 1 < text_.size()) step();
      step();
    }
    if (i_ < text_.size()) step();
  }

  void skip_block_comment() {
    while (i_ < text_.size() && !(text_[i_] == '*' && next_is('/'))) step();
    if (i_ < text_.size()) step(), step();
  }

  void number() {
    const std::size_t start = i_;
    // Saved because the error must point to the number's first character.
    const std::size_t line = line_, col = col_;
    auto in_number = [](char c) {
      return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    while (i_ < text_.size() && in_number(text_[i_])) step();
    const std::string token(text_.substr(start, i_ - start));
    errno = 0;
    const double value = std::strtod(token.c_str(), nullptr);
    // ERANGE is also set for numbers too small, so infinity is tested as well: 1e400 throws and
    // 1e-400 passes.
    if (errno == ERANGE && std::isinf(value))
      throw DataError(file_, place(line, col), "expected a number a double can hold, found " + printable_bytes(token));
  }

  static std::string place(std::size_t line, std::size_t col) {
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
  }
  [[noreturn]] void fail(const std::string& expected) const { throw DataError(file_, place(line_, col_), expected); }

  const std::string& file_;
  std::string_view text_;
  std::size_t i_ = 0, line_ = 1, col_ = 1;
};

}  // namespace

void JsonBounds::check(const std::string& file, std::string_view text) { Scanner(file, text).run(); }

}  // namespace engine
