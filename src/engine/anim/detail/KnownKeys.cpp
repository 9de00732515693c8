/*
 * Compares an object's keys with a fixed list and fails at the first one not in it. Missing keys
 * are left to the caller.
 */
#include "engine/anim/detail/KnownKeys.h"

#include <algorithm>
#include <string>

#include "engine/base/DataNode.h"

namespace engine {

namespace {

[[noreturn]] void fail_unknown(const DataNode& n, const std::string& key, std::initializer_list<const char*> allowed,
                               const char* what) {
  std::string list;
  for (const char* a : allowed) list.append(list.empty() ? "" : ", ").append(a);
  // The failure is raised on the member itself, so the error points to the misspelt key rather
  // than to the object around it.
  n[key].fail("unknown key \"" + key + "\" (" + what + " has: " + list + ")");
}

}  // namespace

void check_known_keys(const DataNode& n, std::initializer_list<const char*> allowed, const char* what) {
  if (!n.is_object()) n.expect(std::string("an object (") + what + ")");
  for (const std::string& k : n.keys()) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }))
      fail_unknown(n, k, allowed, what);
  }
}

}  // namespace engine
