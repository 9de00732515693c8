#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("farshot-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.sqlite";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir, file;
};

TEST_F(Store, AbsentKeysReadDefaultsAndValuesPersist) {
  {
    KeyValueStore s(file);
    EXPECT_FALSE(s.has_key("total_coins"));
    EXPECT_EQ(s.get_int("total_coins"), 0);
    EXPECT_EQ(s.get_float("sen_value"), 0.f);
    EXPECT_EQ(s.get_string("Music"), "");
    s.set_int("total_coins", 120);
    s.set_float("sen_value", 0.37f);
    s.set_string("which_country", "Iceland");
    s.set_string("empty", "");
  }
  KeyValueStore s(file);
  EXPECT_EQ(s.get_int("total_coins"), 120);
  EXPECT_EQ(s.get_float("sen_value"), 0.37f);  // floats come back exactly
  EXPECT_EQ(s.get_string("which_country"), "Iceland");
  EXPECT_TRUE(s.has_key("empty"));
}

TEST_F(Store, AKeyHoldsOneTypeAtATime) {
  KeyValueStore s(file);
  s.set_int("x", 5);
  EXPECT_EQ(s.get_float("x"), 0.f);
  EXPECT_EQ(s.get_string("x", "none"), "none");
  s.set_float("x", 2.5f);
  EXPECT_EQ(s.get_int("x"), 0);
  EXPECT_EQ(s.get_float("x"), 2.5f);
}

TEST_F(Store, EverySetSurvivesAKilledProcess) {
  pid_t child = fork();
  if (child == 0) {
    KeyValueStore s(file);
    for (int i = 0; i < 50; ++i) s.set_int("levels_unlocked", i);
    s.set_string("last", "written");
    ::kill(::getpid(), SIGKILL);  // no destructor, no close
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  KeyValueStore s(file);
  EXPECT_EQ(s.get_int("levels_unlocked"), 49);
  EXPECT_EQ(s.get_string("last"), "written");
}

TEST_F(Store, DamagedFileIsMovedAsideNotOverwritten) {
  const std::string garbage(4096, 'x');
  std::ofstream(file, std::ios::binary) << garbage;
  engine::log::Capture log;
  KeyValueStore s(file);
  EXPECT_EQ(log.count(engine::log::Level::error, "is damaged"), 1);
  ASSERT_FALSE(s.set_aside().empty());
  std::ifstream aside(s.set_aside(), std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, garbage);
  s.set_int("total_coins", 10);
  EXPECT_EQ(s.get_int("total_coins"), 10);
}
