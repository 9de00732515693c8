#pragma once
// Delayed calls of a component's own handlers, and timed removals, both in
// game seconds. A call is dropped when its component's object is removed.
// Calls scheduled while calls run wait for the next pass.
#include <cstdint>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Ref.h"

namespace engine {

class World;

class Scheduler {
 public:
  void call_later(Component& target, const HandlerInfo& handler, double due);
  void remove_later(Object& target, double due);
  // Runs what is due at this game time.
  void run_due(double now, World& world);
  std::size_t pending() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    double due;
    std::uint64_t seq;
    Ref<Component> component;
    Ref<Object> removal;
    const HandlerInfo* handler;
  };
  static bool later(const Entry& a, const Entry& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
  std::vector<Entry> entries_;  // a heap, earliest on top
  std::uint64_t next_seq_ = 0;
};

}  // namespace engine
