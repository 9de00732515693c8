/*
 * Builds the message for bad data from file, place and expectation, and turns raw bytes into text
 * that can be shown in it.
 */
#include "engine/base/DataError.h"

namespace engine {

namespace {
std::string compose(const std::string& file, const std::string& place, const std::string& expected) {
  std::string s = file;
  // With no place the message is "a.json: expected a list", otherwise "a.json: at /x: expected a
  // list".
  if (!place.empty()) s += ": at " + place;
  return s + ": " + expected;
}
}  // namespace

DataError::DataError(std::string file, std::string place, std::string expected)
    : std::runtime_error(compose(file, place, expected)),
      file_(std::move(file)),
      place_(std::move(place)),
      expected_(std::move(expected)) {}

std::string printable_bytes(std::string_view bytes, std::size_t max) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size() && i < max; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // The backslash is escaped as well, so \x in the result always marks an escaped byte; a
    // newline becomes \x0a.
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  if (bytes.size() > max) out += "...";
  return out;
}

}  // namespace engine
