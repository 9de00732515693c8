/*
 * Starts coroutines on behalf of components and resumes them from run_due. Stopping a routine only
 * flags its entry; sweep later destroys the frame and erases the entry. The delay matters because
 * a running routine may start or stop others, or itself, while entries_ is being walked, and
 * depth_ counts how many such calls are under way.
 */
#include "engine/scene/detail/RoutineRunner.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

RoutineRunner::~RoutineRunner() { clear(); }

void RoutineRunner::clear() {
  for (auto& e : entries_)
    if (e.handle && !e.active) e.handle.destroy();
  entries_.clear();
}

// Returns 0 when nothing was started; real ids begin at 1. A routine that finishes before its
// first wait still yields an id, and stopping that id later does nothing.
std::uint64_t RoutineRunner::start(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  if (!owner.object().active_in_hierarchy()) {
    log::error("Coroutine couldn't be started because the the game object '" + owner.object().name() +
               "' is inactive!");
    return 0;
  }
  std::uint64_t id = next_id_++;
  entries_.push_back({id, Ref<Component>(&owner), routine.release()});
  resume(entries_.size() - 1);  // runs to its first wait, as a call would
  return id;
}

void RoutineRunner::stop(std::uint64_t id) {
  for (auto& e : entries_)
    if (e.id == id) e.stopped = true;
}

void RoutineRunner::stop_all(const Component& owner) {
  for (auto& e : entries_)
    if (e.owner.get() == &owner) e.stopped = true;
}

void RoutineRunner::stop_all(const Object& object) {
  for (auto& e : entries_) {
    Component* c = e.owner.get();
    // Entries whose owner no longer exists are flagged along the way.
    if (!c || &c->object() == &object) e.stopped = true;
  }
}

// Waits that compare frames need a later frame than the stored one: stored 10, ready from 11. The
// real_seconds wait looks at the clock alone, so it can end within the same frame.
bool RoutineRunner::ready(const Entry& e) const {
  const WaitState& w = e.handle.promise().wait;
  const Time& t = time();
  switch (w.kind) {
    case WaitState::Kind::none:
      return true;
    case WaitState::Kind::frame:
      return t.frame_count() > w.frame;
    case WaitState::Kind::game_seconds:
      return t.frame_count() > w.frame && t.time() >= w.due;
    case WaitState::Kind::real_seconds:
      return t.real_time() >= w.due;
    case WaitState::Kind::until:
      return t.frame_count() > w.frame && w.condition && w.condition();
  }
  return true;
}

void RoutineRunner::resume(std::size_t index) {
  // Entries may grow while a routine runs: work on copies of the fields.
  Routine::Handle h = entries_[index].handle;
  std::uint64_t id = entries_[index].id;
  entries_[index].active = true;
  ++depth_;
  h.resume();
  --depth_;
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  it->active = false;
  if (h.done()) it->stopped = true;
  // Only the outermost call frees frames. If routine A starts B and B finishes at once, B's frame
  // stays until A is suspended again.
  if (depth_ == 0) sweep();
}

void RoutineRunner::run_due() {
  ++depth_;  // no sweeping while this loop walks the entries by index
  // Routines started during the walk have already run to their first wait, so they are left for
  // the next call.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.stopped || e.active) continue;
    Component* owner = e.owner.get();
    if (!owner || owner->object().destroy_pending() || !owner->object().active_in_hierarchy()) {
      e.stopped = true;
      continue;
    }
    // Resuming may reallocate entries_, so `e` must not be used after this.
    if (ready(e)) resume(i);
  }
  --depth_;
  sweep();
}

void RoutineRunner::collect() {
  if (depth_ == 0) sweep();
}

void RoutineRunner::sweep() {
  // The predicate also destroys the frame, which works because remove_if applies it exactly once
  // to each entry.
  auto dead = [](Entry& e) {
    if (!e.stopped || e.active) return false;
    e.handle.destroy();
    return true;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

std::size_t RoutineRunner::running() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
}

}  // namespace engine
