#include "engine/input/LockedPointer.h"

#include <gtest/gtest.h>

using engine::LockedPointer;
using engine::Vec2;

namespace {

const Vec2 kWindow{1280, 800};

// Moves the pointer from `from` by `by` in `steps` equal events, as a drag does.
Vec2 drag(LockedPointer& p, Vec2 from, Vec2 by, int steps) {
  Vec2 total{0.f};
  for (int i = 1; i <= steps; ++i) total += p.moved_to(from + by * (float(i) / float(steps)));
  return total;
}

}  // namespace

// Every drag inside the window moves by its own pixels, the same on both
// axes and at every length and speed, and asks for no recentring.
TEST(LockedPointer, ADragMovesByItsPixelsOnEitherAxis) {
  struct Case {
    Vec2 by;
    int steps;
  } cases[] = {{{40, 0}, 20}, {{0, -40}, 20}, {{140, 0}, 3}, {{0, 140}, 70}, {{-90, 60}, 1}, {{7, -3}, 7}};
  for (const Case& c : cases) {
    LockedPointer p;
    p.start({640, 400});
    EXPECT_EQ(drag(p, {640, 400}, c.by, c.steps), c.by) << c.by.x << "," << c.by.y << " in " << c.steps;
    EXPECT_FALSE(p.recentre(kWindow));
  }
}

// Near an edge the cursor goes back to the middle: the events queued before
// the jump still count, the jump counts as none, and motion goes on from the middle.
TEST(LockedPointer, TheJumpBackToTheMiddleIsNoMotion) {
  LockedPointer p;
  p.start({640, 400});
  EXPECT_EQ(drag(p, {640, 400}, {630, 0}, 30), Vec2(630, 0));
  const auto to = p.recentre(kWindow);
  ASSERT_TRUE(to);
  EXPECT_EQ(*to, Vec2(640, 400));
  EXPECT_EQ(p.moved_to({1275, 402}), Vec2(5, 2)) << "queued before the jump";
  EXPECT_EQ(p.moved_to(*to), Vec2(0.f));
  EXPECT_EQ(p.moved_to({650, 390}), Vec2(10, -10));
  EXPECT_FALSE(p.recentre(kWindow));

  // A jump whose event never arrives: after a few frames the middle is the start.
  p.moved_to({10, 10});
  ASSERT_TRUE(p.recentre(kWindow));
  for (int i = 0; i < LockedPointer::kWarpFrames; ++i) EXPECT_FALSE(p.recentre(kWindow));
  EXPECT_EQ(p.moved_to({641, 400}), Vec2(1, 0));
}
