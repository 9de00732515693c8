#pragma once
// Fixture for tests that need a fresh scene: a new world and clock, no
// stored templates or scenes left from an earlier test, and a log capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"

namespace testing_support {

class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs n frames of the given real length (seconds).
  void frames(int n, float seconds = 1.f / 60.f);
  // Writes a data file under a private assets folder used by this test.
  void write_asset(const std::string& relative, const std::string& text);
  const std::filesystem::path& assets_dir() const { return assets_; }

  engine::log::Capture log;

 private:
  std::filesystem::path assets_;
};

// The repository's real assets folder.
std::filesystem::path repo_assets();

}  // namespace testing_support
