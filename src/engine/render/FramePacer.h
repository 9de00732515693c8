#pragma once
// Keeps the main loop at the target frame rate
// (engine::application::target_frame_rate(); 0 or less: no waiting):
//
//   engine::FramePacer pacer;
//   while (!engine::application::quit_requested())
//     engine::world().frame(pacer.next_frame());
//
// next_frame() sleeps until the next frame is due and returns the real
// seconds since the previous call. Sleeping, not spinning, keeps an idle
// screen cheap; a late frame starts at once and the schedule moves on
// rather than racing to catch up.
#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  float next_frame();
  // Real seconds the last next_frame() slept.
  float last_sleep() const { return last_sleep_; }

 private:
  bool started_ = false;
  Clock::time_point last_{};
  Clock::time_point due_{};
  float last_sleep_ = 0;
};

}  // namespace engine
