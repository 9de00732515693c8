#pragma once
// Every scene object carries exactly one tag. A tag is a 32-bit hash of its
// text, worked out while compiling, so code names tags by typed constants
// and a misspelt one does not build:
//
//   inline constexpr engine::Tag kPlayer = engine::Tag::declared("Player");
//   engine::TagRegistry::add("Player");               // at start, once
//
// Scene and template data name tags by their text; the decoder checks it
// against the registry and refuses an unknown one with its place. The engine
// knows only its own tags (below); the program declares and registers the
// rest before it reads any data.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace engine {

class Tag {
 public:
  constexpr Tag() = default;  // "Untagged"
  // A constant of a tag list: the engine's below, the program's own list
  // (tools/check_tag_texts.sh keeps it there). Code names those constants.
  static consteval Tag declared(std::string_view text) {
    Tag tag;
    tag.id_ = id_of(text);
    return tag;
  }

  // The registered tag of this text, or nothing.
  static std::optional<Tag> find(std::string_view name);

  // Its text; "(unregistered tag)" for one nobody registered.
  std::string_view name() const;
  std::uint32_t id() const { return id_; }
  bool operator==(const Tag&) const = default;

  // FNV-1a of the text; "Untagged" is 0.
  static constexpr std::uint32_t id_of(std::string_view name) {
    if (name == "Untagged") return 0;
    std::uint32_t h = 2166136261u;
    for (char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return h;
  }

 private:
  friend class TagRegistry;
  std::uint32_t id_ = 0;
};

// Its text, for logs and test failures.
std::ostream& operator<<(std::ostream& out, Tag tag);

inline constexpr Tag kUntagged{};
// The camera that draws the world and turns screen points into rays.
inline constexpr Tag kMainCamera = Tag::declared("MainCamera");

// The tags data may name: the engine's own from the start, the program's as
// it registers them (class registrations do the same for components).
class TagRegistry {
 public:
  // Registers the text (again is harmless) and gives its tag. Two texts of
  // one hash stop the program with both named: rename one of them.
  static Tag add(std::string_view name);
};

}  // namespace engine
