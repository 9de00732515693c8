/*
 * Checks how command-line arguments and a settings file turn into app::Options, and which levels
 * autoplay then goes through. The level tests build their arguments in memory; the settings tests
 * write a file, name it with --settings ahead of the other arguments and let the same
 * parse_options read both. In these tests std::nullopt means that parsing found nothing to stop
 * the start, and 2 is the result for a mistake in the file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/AutoplayMode.h"
#include "app/Options.h"

namespace {

TEST(LevelRange, ReadsSingleLevelsAndRangesAndRejectsTheRest) {
  struct Case {
    const char* text;
    std::vector<int> levels;
  };
  // An empty list stands for a refusal. "4-2" runs backwards, "0-3" begins below level 1, and
  // "1-3x" is a good range with text left over, which must refuse the whole of it.
  for (const Case& c : {Case{"3", {3}}, Case{"1-4", {1, 2, 3, 4}}, Case{"7-7", {7}}, Case{"4-2", {}}, Case{"0-3", {}},
                        Case{"2-", {}}, Case{"1-3x", {}}, Case{"a", {}}, Case{"", {}}, Case{"1..3", {}}})
    EXPECT_EQ(app::parse_level_range(c.text), c.levels) << c.text;
}

app::Options parsed(std::vector<const char*> args) {
  // Parsing expects the program name at index 0, as in a real argv.
  args.insert(args.begin(), "farshot");
  app::Options o;
  EXPECT_EQ(app::parse_options(static_cast<int>(args.size()), const_cast<char**>(args.data()), o), std::nullopt);
  return o;
}

TEST(LevelRange, RepeatedLevelsPlayInTheOrderGivenAndLevelIsTheFallback) {
  // "3-4" opens into 3, 4 and the later "1" is appended, so the result is neither sorted nor
  // replaced.
  EXPECT_EQ(app::levels_to_play(parsed({"--autoplay", "--levels", "3-4", "--levels", "1"})),
            (std::vector<int>{3, 4, 1}));
  EXPECT_EQ(app::levels_to_play(parsed({"--autoplay", "--level", "6"})), std::vector<int>{6});
  EXPECT_EQ(app::levels_to_play(parsed({"--autoplay"})), std::vector<int>{1});
}

}  // namespace

namespace {

// A settings file in a folder of its own; the options parsed with it.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time off each other's file.
    file = std::filesystem::temp_directory_path() / ("farshot-settings-" + std::to_string(::getpid()) + ".ini");
  }
  void TearDown() override { std::filesystem::remove(file); }
  std::optional<int> parse(const std::string& text, std::vector<std::string> args, app::Options& o) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // parsing opens the file.
    std::ofstream(file) << text;
    std::vector<std::string> all{"farshot", "--settings", file.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of all, so all must be complete first: a later insert
    // could move them.
    for (std::string& a : all) argv.push_back(a.data());
    return app::parse_options(static_cast<int>(argv.size()), argv.data(), o);
  }
  std::filesystem::path file;
};

TEST_F(SettingsFile, SetsTheWindowAndTheLogAndTheCommandLineWins) {
  app::Options o;
  ASSERT_EQ(parse("width = 1600\nheight = 900\nfullscreen = true\nvsync = false\nlog-level = warning\n", {}, o),
            std::nullopt);
  EXPECT_EQ(o.width, 1600);
  EXPECT_EQ(o.height, 900);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_FALSE(o.vsync);
  EXPECT_EQ(o.log_level, "warning");

  app::Options over;
  ASSERT_EQ(parse("width = 1600\nfullscreen = true\n", {"--width", "1024", "--windowed"}, over), std::nullopt);
  EXPECT_EQ(over.width, 1024);
  EXPECT_FALSE(over.fullscreen);
}

TEST_F(SettingsFile, AMistakeStopsTheStartAndLeavesTheFile) {
  for (const char* text : {"width = wide\n", "widht = 800\n", "headless = true\n", "log-level = loud\n"}) {
    app::Options o;
    EXPECT_EQ(parse(text, {}, o), 2) << text;
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
  }
}

}  // namespace
