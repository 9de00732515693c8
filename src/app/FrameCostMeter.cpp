/*
 * Measures what a world frame costs in real time, and reads the process's peak memory and age from
 * the system. frame() adds one sample per call, and the percentiles are worked out from all
 * samples when asked for.
 */
#include "app/FrameCostMeter.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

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
  // A copy, because nth_element reorders what it is given.
  std::vector<double> sorted = samples_ms_;
  // The nearest rank, counted from 0: for 100 samples 0.99 * 99 = 98.01 gives 98, the second
  // largest.
  const auto k = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(sorted.size() - 1)));
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(k), sorted.end());
  return sorted[k];
}

double peak_memory_mib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

double seconds_since_process_start() {
  // Field 22 of /proc/self/stat, after the command name in parentheses.
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The last parenthesis, since the command name may itself hold parentheses and spaces.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // The text now starts at field 3; reading fields 3 to 21 leaves the start time next.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long start_ticks = 0;
  if (!(fields >> start_ticks)) return 0;
  timespec now{};
  // The start time counts from boot with suspended time included, as this clock does.
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double since_boot = double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
  return since_boot - double(start_ticks) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace app
