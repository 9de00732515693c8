/*
 * Sleeps on a schedule of due times and measures the real time from one return to the next.
 */
#include "engine/render/FramePacer.h"

#include <thread>

#include "engine/base/Application.h"

namespace engine {

float FramePacer::next_frame() {
  Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    last_ = due_ = now;
    last_sleep_ = 0;
    return 0;
  }
  int fps = application::target_frame_rate();
  last_sleep_ = 0;
  if (fps > 0) {
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // The due time advances from the previous one, not from now, so a sleep that overruns shortens
    // the next: at 50 fps due times stay 20 ms apart.
    due_ += period;
    if (due_ < now) due_ = now;  // late: start now, do not rush the next ones
    if (due_ > now) {
      std::this_thread::sleep_until(due_);
      last_sleep_ = std::chrono::duration<float>(due_ - now).count();
      now = Clock::now();
    }
  }
  float seconds = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return seconds;
}

}  // namespace engine
