// Frames per second counted by swaps over whole seconds of real time.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/render/FrameRate.h"

namespace {

using Clock = engine::FrameRate::Clock;

// Swaps at these times (seconds from the first), then the counts.
struct Case {
  const char* what;
  std::vector<double> swaps;
  std::vector<int> seconds;  // whole seconds closed so far
  int last_second;
};

TEST(FrameRate, CountsSwapsPerWholeSecond) {
  const Case cases[] = {
      {"no whole second yet", {0, 0.2, 0.5, 0.99}, {}, 0},
      {"three, then two", {0, 0.3, 0.6, 1.0, 1.5, 2.0}, {3, 2}, 2},
      {"a stall closes empty seconds", {0, 0.5, 3.2}, {2, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    engine::FrameRate rate;
    rate.keep_history(true);
    const Clock::time_point start{};
    for (double t : c.swaps)
      rate.swapped(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t)));
    EXPECT_EQ(rate.history(), c.seconds) << c.what;
    EXPECT_EQ(rate.last_second(), c.last_second) << c.what;
  }
}

TEST(FrameRate, PercentilesOfTheSecondsSlowestFirst) {
  engine::FrameRate rate;
  EXPECT_EQ(rate.percentile(0.1), 0) << "nothing measured";
  rate.keep_history(true);
  const Clock::time_point start{};
  // Ten seconds of 60, 61, ... 69 swaps, in a shuffled order.
  const int per_second[] = {64, 60, 69, 61, 65, 68, 62, 66, 63, 67};
  double t = 0;
  for (int n : per_second) {
    for (int i = 0; i < n; ++i)
      rate.swapped(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t + i / 100.0)));
    t += 1;
  }
  rate.swapped(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t)));
  ASSERT_EQ(rate.history().size(), 10u);
  EXPECT_EQ(rate.percentile(0), 60);
  EXPECT_EQ(rate.percentile(0.1), 60);
  EXPECT_EQ(rate.percentile(0.2), 61);
  EXPECT_EQ(rate.percentile(0.5), 64);
  EXPECT_EQ(rate.percentile(1), 69);
}

}  // namespace
