#pragma once
// Resumable routines as C++20 coroutines:
//
//   engine::Routine Gun::flash_the_muzzel() {
//     muzzle->set_active(true);
//     co_await engine::wait_seconds(0.05f);   // game time
//     muzzle->set_active(false);
//   }
//   start_routine(flash_the_muzzel());
//
// A routine belongs to the component that started it and ends when that
// component's object is removed or deactivated.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

struct WaitState {
  enum class Kind { none, frame, game_seconds, real_seconds, until };
  Kind kind = Kind::none;
  double due = 0;
  std::int64_t frame = 0;  // frame in which it suspended
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the runner.
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {
void set_wait(WaitState& w, WaitState::Kind kind, double seconds, std::function<bool()> condition);
}

struct WaitAwaiter {
  WaitState::Kind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::set_wait(h.promise().wait, kind, seconds, std::move(condition)); }
  void await_resume() const noexcept {}
};

// Seconds of game time (frozen while the time scale is 0).
inline WaitAwaiter wait_seconds(double s) { return {WaitState::Kind::game_seconds, s, {}}; }
// Seconds of real time.
inline WaitAwaiter wait_real_seconds(double s) { return {WaitState::Kind::real_seconds, s, {}}; }
// Until the next frame.
inline WaitAwaiter next_frame() { return {WaitState::Kind::frame, 0, {}}; }
// Until the condition holds, tested once per frame from the next frame on.
// The condition must be a named callable, copied into the wait:
//
//   auto done = [job] { return job->done.load(); };
//   co_await engine::wait_until(done);
//
// g++ 12 destroys a lambda temporary written inside a co_await expression
// once too often, so `co_await wait_until([job] {...})` would release `job`
// twice. The overload for temporaries is deleted to keep that from compiling.
template <class F>
requires std::is_invocable_r_v<bool, F&> WaitAwaiter wait_until(F& condition) {
  return {WaitState::Kind::until, 0, std::function<bool()>(condition)};
}
template <class F>
requires(!std::is_lvalue_reference_v<F>) WaitAwaiter wait_until(F&& condition)
= delete;  // name the condition first (see above)

// Anything with is_done() (a web request, a scene load): until it is done.
// The operation must outlive the wait, so a temporary one is refused.
template <class Op>
requires requires(const Op& op) { op.is_done(); }
WaitAwaiter wait_for(const Op& op) {
  auto done = [&op] { return op.is_done(); };
  return wait_until(done);
}
template <class Op>
requires(!std::is_lvalue_reference_v<Op>) WaitAwaiter wait_for(Op&& op)
= delete;

}  // namespace engine
