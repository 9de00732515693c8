#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/FontFinder.h"

// fonts-dejavu-core is one of the game's packages.
TEST(FontFinder, FontconfigFindsTheInterfaceFontAndSaysWhatItLacks) {
  const engine::fonts::Match m = engine::fonts::match("DejaVu Sans", U"A\u0416\u0639\ufefb\U0010fffd");
  ASSERT_FALSE(m.file.empty());
  EXPECT_TRUE(std::filesystem::exists(m.file)) << m.file;
  // Latin, Cyrillic and Arabic with its presentation forms are there; a private-use character is not.
  EXPECT_EQ(m.missing, std::vector<char32_t>{U'\U0010fffd'});
  EXPECT_FALSE(engine::fonts::covering(U"\u0639").empty());
  EXPECT_TRUE(engine::fonts::covering(U"\U0010fffd").empty());
}
