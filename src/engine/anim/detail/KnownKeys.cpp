#include "engine/anim/detail/KnownKeys.h"

#include <algorithm>
#include <string>

#include "engine/base/DataNode.h"

namespace engine {

void check_known_keys(const DataNode& n, std::initializer_list<const char*> allowed, const char* what) {
  if (!n.is_object()) n.expect(std::string("an object (") + what + ")");
  for (const std::string& k : n.keys()) {
    if (std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; })) continue;
    std::string list;
    for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
    n[k].fail("unknown key \"" + k + "\" (" + what + " has: " + list + ")");
  }
}

}  // namespace engine
