// The seedable generator: both ends of every range can come out, nothing
// beyond them, and a seed always gives the same game.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/base/Random.h"

TEST(Random, WholeRangesIncludeBothEndsInEitherOrder) {
  struct Case {
    int lo, hi;
    std::set<int> want;
  } cases[] = {{-2, 2, {-2, -1, 0, 1, 2}}, {3, 1, {1, 2, 3}}, {7, 7, {7}}};
  engine::Random r(11);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(r.range(c.lo, c.hi));
    EXPECT_EQ(seen, c.want) << c.lo << ".." << c.hi;
  }
  for (int i = 0; i < 100; ++i) {
    const int v = r.range(INT_MIN, INT_MAX);  // the whole span, without overflow
    EXPECT_TRUE(v >= INT_MIN && v <= INT_MAX);
  }
}

TEST(Random, RealValuesReachZeroAndOneExactly) {
  engine::Random r(5);
  bool zero = false, one = false;
  // 24 random bits: each end comes out about once in 16.8 million draws.
  for (long i = 0; i < (1L << 27) && !(zero && one); ++i) {
    const float v = r.value();
    ASSERT_TRUE(v >= 0.f && v <= 1.f) << v;
    zero |= v == 0.f;
    one |= v == 1.f;
  }
  EXPECT_TRUE(zero);
  EXPECT_TRUE(one);
}

TEST(Random, RealRangesStayWithinTheirEnds) {
  engine::Random r(9);
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.range(-3.f, 5.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, -3.f);
  EXPECT_LE(hi, 5.f);
  EXPECT_LT(lo, -2.99f);
  EXPECT_GT(hi, 4.99f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  engine::Random a(1234), b(99);
  b.seed(1234);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.next(), b.next());
  engine::Random c(1235);
  EXPECT_NE(a.next(), c.next());
}
