#pragma once
// Frames shown per second, counted by buffer swaps over whole seconds of
// real time. The renderer reports every swap; the frame rate counter and
// the windowed benchmark read it. Headless runs swap nothing and read 0.
#include <chrono>
#include <vector>

namespace engine {

class FrameRate {
 public:
  using Clock = std::chrono::steady_clock;

  void swapped(Clock::time_point now = Clock::now());
  // Swaps in the last whole second; 0 until one second has passed.
  int last_second() const { return last_second_; }
  // With history kept: the swaps of every whole second since it was turned on.
  void keep_history(bool keep);
  const std::vector<int>& history() const { return history_; }
  // Swaps of the second at `fraction` of the history sorted slowest first
  // (0.1: where the slowest tenth ends, 0.5: the median); 0 without history.
  int percentile(double fraction) const;
  void reset();

 private:
  Clock::time_point second_start_{};
  bool started_ = false;
  int in_second_ = 0;
  int last_second_ = 0;
  bool keep_ = false;
  std::vector<int> history_;
};

// The window's frame rate.
FrameRate& frame_rate();

}  // namespace engine
