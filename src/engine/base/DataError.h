#pragma once
// Bad data in an asset file: names the file, the place in it and what was
// expected. The program reports it once and exits instead of guessing.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string place, std::string expected);

  const std::string& file() const { return file_; }
  const std::string& place() const { return place_; }
  const std::string& expected() const { return expected_; }

 private:
  std::string file_, place_, expected_;
};

// Bytes from a data file made safe to show in a message: control and
// non-ASCII bytes become \xNN, and more than `max` bytes end in "...".
std::string printable_bytes(std::string_view bytes, std::size_t max = 60);

}  // namespace engine
