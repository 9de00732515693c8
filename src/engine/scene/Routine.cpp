/*
 * Manages ownership of a coroutine's frame, reports its failures and records what it waits for.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {

// The inner rethrow only serves to read the message; the original exception is current again at
// the last throw.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::error(std::string("routine failed: ") + e.what());
  } catch (...) {
    log::error("routine failed");
  }
  throw;  // a failing routine is a bug: let it surface
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

void detail::set_wait(WaitState& w, WaitState::Kind kind, double seconds, std::function<bool()> condition) {
  const Time& t = time();
  w.kind = kind;
  w.frame = t.frame_count();
  w.condition = std::move(condition);
  // Stored as an absolute deadline: 0.5 seconds asked at game time 12 gives 12.5.
  if (kind == WaitState::Kind::game_seconds)
    w.due = t.time() + seconds;
  else if (kind == WaitState::Kind::real_seconds)
    w.due = t.real_time() + seconds;
  else
    w.due = 0;
}

}  // namespace engine
