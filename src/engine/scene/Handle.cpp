#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
namespace detail {
HandleSlot* g_handle_slots = nullptr;
std::uint32_t g_handle_slot_count = 0;
}  // namespace detail

namespace {
struct Table {
  std::vector<detail::HandleSlot> slots{1};  // slot 0 is never used
  std::vector<std::uint32_t> free;
  std::uint32_t live = 0;
  void publish() {
    detail::g_handle_slots = slots.data();
    detail::g_handle_slot_count = static_cast<std::uint32_t>(slots.size());
  }
};
// Never destroyed: objects held by other statics (the world) release their
// handles during exit, after this file's statics would be gone.
Table& table() {
  static Table* t = new Table;
  return *t;
}
}  // namespace

Handle handles::acquire(void* target) {
  Table& t = table();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].target = target;
  ++t.live;
  t.publish();
  return {index, t.slots[index].generation};
}

void handles::release(Handle h) {
  Table& t = table();
  if (h.index == 0 || h.index >= t.slots.size()) return;
  auto& s = t.slots[h.index];
  if (s.generation != h.generation) return;
  s.target = nullptr;
  ++s.generation;  // every outstanding handle to this slot reads empty now
  t.free.push_back(h.index);
  --t.live;
}

std::uint32_t handles::live_count() { return table().live; }

}  // namespace engine
