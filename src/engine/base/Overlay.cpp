#include "engine/base/Overlay.h"

#include <algorithm>
#include <vector>

namespace engine::overlay {
namespace {
struct Entry {
  int id, order;
  Pass pass;
};
// Never destroyed: systems remove their passes when the world ends, and at
// exit that may come after every ordinary static of the program is gone.
std::vector<Entry>& entries() {
  static auto* e = new std::vector<Entry>;
  return *e;
}
int g_next = 1;
bool g_dirty = true;
}  // namespace

int add(int order, Pass pass) {
  auto& e = entries();
  e.push_back({g_next, order, std::move(pass)});
  std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  return g_next++;
}

void remove(int id) {
  auto& e = entries();
  e.erase(std::remove_if(e.begin(), e.end(), [id](const Entry& x) { return x.id == id; }), e.end());
}

void run() {
  auto copy = entries();
  for (auto& e : copy) e.pass();
}

void mark_dirty() { g_dirty = true; }

bool take_dirty() {
  bool was = g_dirty;
  g_dirty = false;
  return was;
}

}  // namespace engine::overlay
