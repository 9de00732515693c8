// Finding room for a hint or an ad beside what it must not cover.
#include "engine/ui/ClearSpot.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;

const Rect kScreen{{0, 0}, {100, 100}};

TEST(ClearSpot, TheFirstCornerThatFitsAndCoversNothingWins) {
  const std::vector<Rect> taken{{{0, 0}, {50, 50}}};
  // Over the taken corner, off the screen, touching it edge to edge (allowed), then free.
  EXPECT_EQ(engine::first_clear({20, 20}, {{10, 10}, {90, 90}, {50, 0}, {60, 60}}, kScreen, taken), Vec2(50, 0));
  EXPECT_FALSE(engine::first_clear({20, 20}, {{10, 10}, {-5, 60}}, kScreen, taken));
}

TEST(ClearSpot, TheNearestFreeSpotIsFoundAndAFullScreenHasNone) {
  // A wall down the middle with the home just inside it: the spot straight left of the wall, not one far away.
  const std::vector<Rect> wall{{{40, 0}, {20, 100}}};
  EXPECT_EQ(engine::nearest_clear({10, 10}, {42, 45}, kScreen, wall, 2), Vec2(30, 45));
  EXPECT_EQ(engine::nearest_clear({10, 10}, {70, 45}, kScreen, wall, 2), Vec2(70, 45));  // home is free
  EXPECT_FALSE(engine::nearest_clear({10, 10}, {42, 45}, kScreen, {kScreen}, 2));
}

}  // namespace
