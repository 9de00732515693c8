#pragma once
// Every scene object carries exactly one tag from a fixed project-wide set.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Tag {
 public:
  constexpr Tag() = default;  // "Untagged"
  // The tag of this name; aborts with a log line for a name outside the set
  // (a typo in code). Data files go through find() and report their place.
  explicit Tag(std::string_view name);
  static std::optional<Tag> find(std::string_view name);
  static int count();

  std::string_view name() const;
  std::uint8_t id() const { return id_; }
  bool operator==(const Tag&) const = default;

 private:
  explicit constexpr Tag(std::uint8_t id) : id_(id) {}
  std::uint8_t id_ = 0;
};

inline constexpr Tag kUntagged{};

}  // namespace engine
