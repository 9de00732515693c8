/*
 * Carries out delayed calls and timed removals from one heap, ordered by due time and then by
 * scheduling number, so entries due together run in the order they were added. An entry is a
 * removal if its removal reference is set, otherwise a handler call.
 */
#include "engine/scene/detail/Scheduler.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

void Scheduler::call_later(Component& target, const HandlerInfo& handler, double due) {
  entries_.push_back({due, next_seq_++, Ref<Component>(&target), {}, &handler});
  std::push_heap(entries_.begin(), entries_.end(), later);
}

void Scheduler::remove_later(Object& target, double due) {
  entries_.push_back({due, next_seq_++, {}, Ref<Object>(&target), nullptr});
  std::push_heap(entries_.begin(), entries_.end(), later);
}

void Scheduler::run_due(double now, World& world) {
  // Entries numbered from here on were added during this pass and are put back afterwards; a
  // handler rescheduling itself for now would otherwise keep the loop running.
  const std::uint64_t limit = next_seq_;
  std::vector<Entry> deferred;
  while (!entries_.empty() && entries_.front().due <= now) {
    std::pop_heap(entries_.begin(), entries_.end(), later);
    Entry e = entries_.back();
    entries_.pop_back();
    if (e.seq >= limit) {
      deferred.push_back(e);
      continue;
    }
    if (Object* o = e.removal.get()) {
      world.destroy(o);
    } else if (Component* c = e.component.get()) {
      if (!c->object().destroy_pending()) e.handler->invoke(*c, Value());
    }
  }
  for (const Entry& e : deferred) {
    entries_.push_back(e);
    std::push_heap(entries_.begin(), entries_.end(), later);
  }
}

}  // namespace engine
