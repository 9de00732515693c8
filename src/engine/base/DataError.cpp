#include "engine/base/DataError.h"

namespace engine {

namespace {
std::string compose(const std::string& file, const std::string& place, const std::string& expected) {
  std::string s = file;
  if (!place.empty()) s += ": at " + place;
  return s + ": " + expected;
}
}  // namespace

DataError::DataError(std::string file, std::string place, std::string expected)
    : std::runtime_error(compose(file, place, expected)),
      file_(std::move(file)),
      place_(std::move(place)),
      expected_(std::move(expected)) {}

}  // namespace engine
