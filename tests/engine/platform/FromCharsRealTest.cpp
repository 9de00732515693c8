// The browser build's floating-point from_chars must read what the real one
// reads: same value, same end, same error.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>

#include "engine/platform/web/FromCharsReal.h"

namespace {

// Parses one text with both functions and compares error, end and value. The ends are compared as
// offsets, which read better in a failure than raw pointers.
template <class T>
void expect_same(const std::string& text) {
  SCOPED_TRACE(text);
  // No case reads as -7, so a value written in spite of an error shows up.
  T mine = -7, real = -7;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto a = engine::web_compat::from_chars_real(first, last, mine);
  const auto b = std::from_chars(first, last, real);
  EXPECT_EQ(a.ec, b.ec);
  EXPECT_EQ(a.ptr - first, b.ptr - first);
  if (b.ec == std::errc()) {
    // NaN is unequal to itself, so equality cannot be used for it.
    if (real != real)
      EXPECT_NE(mine, mine) << "nan";
    else
      EXPECT_EQ(mine, real);
  } else {
    EXPECT_EQ(mine, -7) << "a refused text leaves the value alone";
  }
}

}  // namespace

TEST(FromCharsReal, ReadsWhatTheStandardOneReads) {
  const char* cases[] = {"1.5",  "-2.25",        "1e3", "2.5E-2",  ".5",  "5.",    "007",  "12abc", "1e",
                         "1e+",  "-.5e1",        "inf", "-INF",    "nan", "0x1p3", "0X10", "+1",    " 1",
                         "\t1",  "\n1",          "-",   "",        "abc", ".",     "e5",   "1e400", "-1e400",
                         "1e40", "3.4028234e38", "1,5", "0.1e-2x", "--1"};
  for (const char* c : cases) {
    // Both types run because their ranges differ: 1e40 is an ordinary double but too large for a
    // float.
    expect_same<double>(c);
    expect_same<float>(c);
  }
}

TEST(FromCharsReal, StopsAtTheEndItIsGivenNotAtAZeroByte) {
  const char text[] = "12.75999";
  float v = 0;
  // The end given cuts the text to "12.75"; reading on to the zero byte would take in the 999 as
  // well.
  const auto r = engine::web_compat::from_chars_real(text, text + 5, v);
  EXPECT_EQ(r.ec, std::errc());
  EXPECT_EQ(r.ptr, text + 5);
  EXPECT_EQ(v, 12.75f);
}
