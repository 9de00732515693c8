/*
 * Gives each distinct text a small id from one table shared by the whole process; entries are
 * never removed, so ids stay valid.
 */
#include "engine/scene/Name.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {
struct Interner {
  std::deque<std::string> names{""};
  std::unordered_map<std::string_view, std::uint32_t> ids{{names.front(), 0}};
};
Interner& interner() {
  static Interner i;
  return i;
}
}  // namespace

Name::Name(std::string_view text) {
  Interner& in = interner();
  auto it = in.ids.find(text);
  if (it != in.ids.end()) {
    id_ = it->second;
    return;
  }
  id_ = static_cast<std::uint32_t>(in.names.size());
  in.names.emplace_back(text);  // deque keeps earlier strings in place
  // The key views the stored string, since the caller's text may not outlive this call.
  in.ids.emplace(in.names.back(), id_);
}

const std::string& Name::str() const { return interner().names[id_]; }

std::uint32_t Name::count() { return static_cast<std::uint32_t>(interner().names.size()); }

}  // namespace engine
