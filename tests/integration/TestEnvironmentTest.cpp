#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The build hands every test program the same environment: where the data
// and the built game are, and the headless video and sound drivers. Tests
// that start the game find it through FARSHOT_BUILD in any build folder.
TEST(TestEnvironment, EveryVariableReachesTheTests) {
  struct Case {
    const char* name;
    const char* value;  // expected value, or null for "any"
  } cases[] = {
      {"FARSHOT_ASSETS", nullptr},
      {"FARSHOT_BUILD", nullptr},
      {"SDL_VIDEODRIVER", "dummy"},
      {"ALSOFT_DRIVERS", "null"},
  };
  for (const Case& c : cases) {
    const char* got = std::getenv(c.name);
    ASSERT_NE(got, nullptr) << c.name << " is not set";
    if (c.value) {
      EXPECT_EQ(std::string(got), c.value) << c.name;
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(std::getenv("FARSHOT_ASSETS")) / "scenes"));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(std::getenv("FARSHOT_BUILD")) / "bin" / "farshot"));
}
