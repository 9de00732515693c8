/*
 * Exercises a key-value store kept in an SQLite file, through reopening, a killed process, file
 * permissions and damaged contents. The fixture gives each test its own empty directory and the
 * path of a database not yet created. Tests of persistence write through one store, let it go, and
 * read through a second one on the same path. Tests of damage put bytes that are no database at
 * that path first, then check where those bytes ended up.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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
    // The process id and test name keep parallel runs and neighbouring tests apart; clearing the
    // directory first removes leftovers if an id comes round again.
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
    // The inner scope destroys this store before the next one opens, so the later reads come from
    // the file.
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
  // An absent key also reads as "", so only has_key can tell that an empty string was stored.
  EXPECT_TRUE(s.has_key("empty"));
}

TEST_F(Store, AKeyHoldsOneTypeAtATime) {
  KeyValueStore s(file);
  s.set_int("x", 5);
  // A read of the wrong type yields the default and converts nothing: the stored 5 reads as 0, not
  // 5.0.
  EXPECT_EQ(s.get_float("x"), 0.f);
  EXPECT_EQ(s.get_string("x", "none"), "none");
  s.set_float("x", 2.5f);
  EXPECT_EQ(s.get_int("x"), 0);
  EXPECT_EQ(s.get_float("x"), 2.5f);
}

TEST_F(Store, EverySetSurvivesAKilledProcess) {
  // The parent opens its store only after the child is dead, since an SQLite connection must not
  // be carried across fork().
  pid_t child = fork();
  if (child == 0) {
    KeyValueStore s(file);
    for (int i = 0; i < 50; ++i) s.set_int("levels_unlocked", i);
    s.set_string("last", "written");
    ::kill(::getpid(), SIGKILL);  // no destructor, no close
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Confirms that a signal ended the child, so no orderly exit helped the data reach the file.
  ASSERT_TRUE(WIFSIGNALED(status));
  KeyValueStore s(file);
  EXPECT_EQ(s.get_int("levels_unlocked"), 49);
  EXPECT_EQ(s.get_string("last"), "written");
}

namespace {
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets or clears the immutable flag (root only): such a file cannot be renamed.
bool set_immutable(const fs::path& p, bool on) {
  const int fd = ::open(p.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  // The current flags are read first so that the others are kept; if that fails, the write is
  // skipped rather than storing flags that were never read.
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

unsigned mode_of(const fs::path& p) {
  // Zeroed so that a failed stat() gives mode 0, which does not match the expected 0600.
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}
}  // namespace

TEST_F(Store, TheFileAndItsJournalAreTheOwnersOnly) {
  {
    KeyValueStore s(file);
    s.set_int("total_coins", 5);
    // Checked while the store is open, because SQLite normally deletes the -wal and -shm files
    // when the last connection closes.
    ASSERT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
      EXPECT_EQ(mode_of(dir / name), 0600u) << name;
  }
  ::chmod(file.c_str(), 0644);  // made by an older build
  KeyValueStore s(file);
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(s.get_int("total_coins"), 5);
}

TEST_F(Store, SetAsideFilesNeverReplaceEarlierOnes) {
  const std::string first(4096, 'a'), second(4096, 'b');
  std::ofstream(file, std::ios::binary) << first;
  // The temporary store is destroyed at the end of this statement, before the next one rewrites
  // the same path.
  fs::path aside1 = KeyValueStore(file).set_aside();
  std::ofstream(file, std::ios::binary) << second;  // within the same second, as a rule
  fs::path aside2 = KeyValueStore(file).set_aside();
  ASSERT_NE(aside1, aside2);
  EXPECT_EQ(read_all(aside1), first);
  EXPECT_EQ(read_all(aside2), second);
}

TEST_F(Store, ADamagedFileThatCannotBeMovedIsLeftAndNotReportedAsMoved) {
  const std::string garbage(4096, 'x');
  // With the journal stuck, the database file could still be moved by itself, so the second pass
  // checks that no half-finished move is left behind.
  for (const char* stuck : {"prefs.sqlite", "prefs.sqlite-wal"}) {
    SCOPED_TRACE(stuck);
    std::ofstream(file, std::ios::binary) << garbage;
    std::ofstream(dir / "prefs.sqlite-wal", std::ios::binary) << garbage;
    if (!set_immutable(dir / stuck, true)) GTEST_SKIP() << "needs root and a file system with the immutable flag";
    engine::log::Capture log;
    // Stays empty if the constructor does not throw, and the search for the message below then
    // fails.
    std::string error;
    try {
      KeyValueStore s(file);
    } catch (const engine::StoreError& e) {
      error = e.what();
    }
    // Cleared before the checks, as an immutable file could be neither rewritten in the next pass
    // nor deleted by TearDown().
    set_immutable(dir / stuck, false);
    EXPECT_NE(error.find("is damaged (file is not a database) but could not be moved aside"), std::string::npos)
        << error;
    EXPECT_EQ(log.count_text("moved it"), 0);
    EXPECT_EQ(read_all(file), garbage);
    EXPECT_EQ(read_all(dir / "prefs.sqlite-wal"), garbage);
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << "nothing was moved: " << entry.path();
    fs::remove(dir / "prefs.sqlite-wal");
  }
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
  // After the move the same store object must still work, now on a new database.
  s.set_int("total_coins", 10);
  EXPECT_EQ(s.get_int("total_coins"), 10);
}
