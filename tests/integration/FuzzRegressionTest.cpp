#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "fuzz/FuzzEntries.h"

namespace fs = std::filesystem;

// Inputs that once crashed or escaped as the wrong error, replayed through
// the same code as the fuzz targets: each must end quietly or as a DataError.
TEST(FuzzRegressions, EveryKeptInputEndsAsDataOrADataError) {
  const struct {
    const char* target;
    std::function<void(std::string_view)> entry;
  } targets[] = {
      {"scene", fuzzing::scene},
      {"template", fuzzing::template_file},
      {"language", fuzzing::language},
      {"promo_answer", fuzzing::promo_answer},
  };
  const char* assets = std::getenv("FARSHOT_ASSETS");
  ASSERT_NE(assets, nullptr);
  const fs::path root = fs::path(assets).parent_path() / "tests" / "fuzz" / "regressions";
  int replayed = 0;
  for (const auto& t : targets) {
    if (!fs::is_directory(root / t.target)) continue;
    for (const auto& file : fs::directory_iterator(root / t.target)) {
      std::ifstream in(file.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      try {
        t.entry(text.str());
      } catch (const std::exception& e) {
        ADD_FAILURE() << file.path() << ": " << e.what();
      }
      ++replayed;
    }
  }
  EXPECT_GE(replayed, 4);
}
