#pragma once
// Generation-checked ids for scene objects and components, so that deferred
// work and weak references never touch something that was removed.
#include <cstdint>

namespace engine {

struct Handle {
  std::uint32_t index = 0;  // 0 is the null handle
  std::uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

namespace handles {
Handle acquire(void* target);
void release(Handle h);
// The target while the handle is live, otherwise null.
inline void* lookup(Handle h);
std::uint32_t live_count();
}  // namespace handles

namespace detail {
struct HandleSlot {
  void* target = nullptr;
  std::uint32_t generation = 1;
};
extern HandleSlot* g_handle_slots;
extern std::uint32_t g_handle_slot_count;
}  // namespace detail

inline void* handles::lookup(Handle h) {
  if (h.index == 0 || h.index >= detail::g_handle_slot_count) return nullptr;
  const detail::HandleSlot& s = detail::g_handle_slots[h.index];
  return s.generation == h.generation ? s.target : nullptr;
}

}  // namespace engine
