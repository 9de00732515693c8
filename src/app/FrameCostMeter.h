#pragma once
// Times world frames (game logic and physics, no drawing when headless) and
// reports the median and the 99th percentile.
#include <vector>

namespace app {

class FrameCostMeter {
 public:
  // Runs one world frame of `seconds` and records how long it took.
  void frame(float seconds);

  std::size_t count() const { return samples_ms_.size(); }
  double median_ms() const { return percentile(0.5); }
  double p99_ms() const { return percentile(0.99); }

 private:
  double percentile(double fraction) const;
  std::vector<double> samples_ms_;
};

// The process's peak resident memory so far, in MiB.
double peak_memory_mib();

// Real seconds since the process started (the kernel's start time, to a
// hundredth of a second), so library loading and start-up count too.
double seconds_since_process_start();

}  // namespace app
