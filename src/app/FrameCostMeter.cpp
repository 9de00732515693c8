#include "app/FrameCostMeter.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/scene/World.h"

namespace app {

void FrameCostMeter::frame(float seconds) {
  const auto begin = std::chrono::steady_clock::now();
  engine::world().frame(seconds);
  const auto end = std::chrono::steady_clock::now();
  samples_ms_.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
}

double FrameCostMeter::percentile(double fraction) const {
  if (samples_ms_.empty()) return 0;
  std::vector<double> sorted = samples_ms_;
  const auto k = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(k), sorted.end());
  return sorted[k];
}

double peak_memory_mib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

}  // namespace app
