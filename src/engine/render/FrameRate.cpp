/*
 * Sorts buffer swaps into consecutive one-second buckets, the first of which starts at the first
 * swap.
 */
#include "engine/render/FrameRate.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameRate::swapped(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    second_start_ = now;
  }
  // A stall longer than a second closes that second and counts the empty ones after it.
  while (now - second_start_ >= std::chrono::seconds(1)) {
    last_second_ = in_second_;
    if (keep_) history_.push_back(in_second_);
    in_second_ = 0;
    // Advancing by exactly one second keeps the boundaries aligned: a swap 2.5 s after the start
    // closes two seconds and counts as the first of the third.
    second_start_ += std::chrono::seconds(1);
  }
  ++in_second_;
}

void FrameRate::keep_history(bool keep) {
  keep_ = keep;
  history_.clear();
}

int FrameRate::percentile(double fraction) const {
  if (history_.empty()) return 0;
  std::vector<int> sorted = history_;
  std::sort(sorted.begin(), sorted.end());
  // With 10 entries, 0.5 gives 4.5, rounded down to index 4, the fifth slowest.
  const double at = std::clamp(fraction, 0.0, 1.0) * double(sorted.size() - 1);
  return sorted[static_cast<std::size_t>(std::floor(at))];
}

void FrameRate::reset() {
  const bool keep = keep_;
  *this = FrameRate();
  keep_ = keep;
}

FrameRate& frame_rate() {
  static FrameRate rate;
  return rate;
}

}  // namespace engine
