/*
 * Maps tag hashes back to their texts, so that data can name tags by text and logs can print them.
 * Registration and lookup share one table, which starts with the engine's two tags.
 */
#include "engine/scene/Tag.h"

#include <cstdlib>
#include <ostream>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::unordered_map<std::uint32_t, std::string>& texts() {
  static std::unordered_map<std::uint32_t, std::string> known{
      {kUntagged.id(), "Untagged"},
      {kMainCamera.id(), "MainCamera"},
  };
  return known;
}

}  // namespace

Tag TagRegistry::add(std::string_view name) {
  Tag tag;
  tag.id_ = Tag::id_of(name);
  auto [it, added] = texts().emplace(tag.id_, std::string(name));
  // A repeated text finds its own entry and passes; only a different text under the same hash ends
  // the program.
  if (!added && it->second != name) {
    log::error("the tags \"" + it->second + "\" and \"" + std::string(name) + "\" have the same hash");
    std::abort();
  }
  return tag;
}

std::optional<Tag> Tag::find(std::string_view name) {
  Tag tag;
  tag.id_ = id_of(name);
  auto it = texts().find(tag.id_);
  // An unregistered text can share a registered hash, so the text must match as well.
  if (it == texts().end() || it->second != name) return std::nullopt;
  return tag;
}

std::ostream& operator<<(std::ostream& out, Tag tag) { return out << tag.name(); }

std::string_view Tag::name() const {
  auto it = texts().find(id_);
  return it == texts().end() ? std::string_view("(unregistered tag)") : std::string_view(it->second);
}

}  // namespace engine
