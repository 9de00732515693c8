#include <gtest/gtest.h>

#include "app/AutoplayMode.h"
#include "app/Options.h"

namespace {

TEST(LevelRange, ReadsSingleLevelsAndRangesAndRejectsTheRest) {
  struct Case {
    const char* text;
    std::vector<int> levels;
  };
  for (const Case& c : {Case{"3", {3}}, Case{"1-4", {1, 2, 3, 4}}, Case{"7-7", {7}}, Case{"4-2", {}}, Case{"0-3", {}},
                        Case{"2-", {}}, Case{"1-3x", {}}, Case{"a", {}}, Case{"", {}}, Case{"1..3", {}}})
    EXPECT_EQ(app::parse_level_range(c.text), c.levels) << c.text;
}

app::Options parsed(std::vector<const char*> args) {
  args.insert(args.begin(), "farshot");
  app::Options o;
  EXPECT_EQ(app::parse_options(static_cast<int>(args.size()), const_cast<char**>(args.data()), o), std::nullopt);
  return o;
}

TEST(LevelRange, RepeatedLevelsPlayInTheOrderGivenAndLevelIsTheFallback) {
  EXPECT_EQ(app::levels_to_play(parsed({"--autoplay", "--levels", "3-4", "--levels", "1"})),
            (std::vector<int>{3, 4, 1}));
  EXPECT_EQ(app::levels_to_play(parsed({"--autoplay", "--level", "6"})), std::vector<int>{6});
  EXPECT_EQ(app::levels_to_play(parsed({"--autoplay"})), std::vector<int>{1});
}

}  // namespace
