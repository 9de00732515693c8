// The log file as the player's machine keeps it: the last few runs, every
// line on the disk at once, a note of a crash, and no descriptor for the
// programs the game starts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void throw_table_error() { throw std::runtime_error("no ammunition table"); }
// An exception nothing catches, as one escaping a frame or a thread would be.
void escape_uncaught() noexcept {
  // The volatile pointer keeps the compiler from knowing which function is called, so the throw
  // stays a real call made at run time.
  void (*volatile thrower)() = throw_table_error;
  // The exception cannot leave a noexcept function: std::terminate runs instead and ends in abort,
  // hence the SIGABRT expected below.
  thrower();
}

// A file that cannot be opened reads as empty text, so a missing log fails a search for its line
// instead of throwing.
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders. The folder is only cleared here, not made, so open_file has to cope with its
    // absence.
    dir = fs::temp_directory_path() / ("farshot-log-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    file = dir / "farshot.log";
  }
  void TearDown() override {
    // The open log belongs to the whole process and not to the fixture, so it is closed before its
    // folder goes and the next test starts.
    engine::log::close_file();
    fs::remove_all(dir);
  }
  // Runs `body` in a child process that dies of it; returns the signal.
  int die_in_child(void (*body)()) {
    const pid_t child = fork();
    // Only the child opens the log and installs the crash handlers, so the test process keeps its
    // own signal handling.
    if (child == 0) {
      engine::log::open_file(file);
      engine::log::catch_crashes();
      engine::log::info("the last line before the crash");
      body();
      // Reached only if body returns. _exit leaves at once, so the child does not go on to run the
      // remaining tests, and the parent gets 0, which matches no expected signal.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  fs::path dir, file;
};

}  // namespace

TEST_F(LogFile, KeepsTheLastRunsAndNoMore) {
  // Three runs more than the number of kept logs: the newest is the current file, the ones before
  // it fill the numbered files, and runs 1 and 2 must have been dropped.
  for (int run = 1; run <= engine::log::kKeptLogs + 3; ++run) {
    engine::log::open_file(file);  // as each start does
    engine::log::info("run " + std::to_string(run));
  }
  const int last = engine::log::kKeptLogs + 3;
  EXPECT_NE(read_all(file).find("run " + std::to_string(last)), std::string::npos);
  EXPECT_EQ(read_all(file).find("run " + std::to_string(last - 1)), std::string::npos);
  for (int older = 1; older <= engine::log::kKeptLogs; ++older) {
    const fs::path kept = dir / ("farshot." + std::to_string(older) + ".log");
    EXPECT_NE(read_all(kept).find("run " + std::to_string(last - older)), std::string::npos) << kept;
  }
  EXPECT_FALSE(fs::exists(dir / ("farshot." + std::to_string(engine::log::kKeptLogs + 1) + ".log")));
}

TEST_F(LogFile, AnInfoLineIsOnTheDiskWhenTheCallReturns) {
  engine::log::open_file(file);
  engine::log::info("coins stored: 1646");
  // The log is still open here, so the line must have reached the file through the call itself and
  // not through closing.
  EXPECT_NE(read_all(file).find("[info] coins stored: 1646"), std::string::npos);
}

TEST_F(LogFile, ProgramsTheGameStartsDoNotInheritIt) {
  engine::log::open_file(file);
  int found = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    // With the error code, a link that cannot be read gives an empty path and is skipped instead
    // of throwing.
    std::error_code ec;
    if (fs::read_symlink(entry.path(), ec) != file) continue;
    ++found;
    const int fd = std::stoi(entry.path().filename().string());
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd;
  }
  // Without this count the test would also pass if no descriptor matched and the flag was never
  // looked at.
  EXPECT_EQ(found, 1);
}

TEST_F(LogFile, ACrashLeavesANoteOfTheSignal) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reports crashes itself";
#endif
  struct Case {
    const char* name;
    void (*body)();
    int signal;
    const char* note;
  };
  const Case cases[] = {
      {"invalid memory access", [] { std::raise(SIGSEGV); }, SIGSEGV, "stopped by signal 11 (SIGSEGV"},
      {"uncaught exception", escape_uncaught, SIGABRT, "uncaught exception: no ammunition table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    // The handler may add its note but must not swallow the signal: the parent still has to see
    // the same one as the cause of death.
    EXPECT_EQ(die_in_child(c.body), c.signal) << "the process still ends as it would have";
    const std::string log = read_all(file);
    EXPECT_NE(log.find("the last line before the crash"), std::string::npos) << log;
    EXPECT_NE(log.find(c.note), std::string::npos) << log;
  }
}

TEST_F(LogFile, EarlierLogsMoveToANewFolderInOrderAndNothingIsReplaced) {
  const fs::path old_dir = dir / "data", new_dir = dir / "state";
  const fs::path old_file = old_dir / "farshot.log", new_file = new_dir / "farshot.log";
  fs::create_directories(old_dir);
  std::ofstream(old_dir / "farshot.log") << "run 3";
  std::ofstream(old_dir / "farshot.1.log") << "run 2";
  std::ofstream(old_dir / "farshot.2.log") << "run 1";
  std::ofstream(old_dir / "prefs.sqlite") << "progress";

  // The result counts the logs moved, so prefs.sqlite is not in it.
  EXPECT_EQ(engine::log::move_logs(old_file, new_file), 3);
  EXPECT_EQ(read_all(new_dir / "farshot.log"), "run 3");
  EXPECT_EQ(read_all(new_dir / "farshot.1.log"), "run 2");
  EXPECT_EQ(read_all(new_dir / "farshot.2.log"), "run 1");
  EXPECT_FALSE(fs::exists(old_dir / "farshot.log"));
  EXPECT_EQ(read_all(old_dir / "prefs.sqlite"), "progress") << "only logs move";

  // The new folder has a log of its own now: an older one left behind stays.
  std::ofstream(old_dir / "farshot.log") << "a run of an older version";
  EXPECT_EQ(engine::log::move_logs(old_file, new_file), 0);
  EXPECT_EQ(read_all(old_dir / "farshot.log"), "a run of an older version");
  EXPECT_EQ(read_all(new_dir / "farshot.log"), "run 3");
  // Moving a log onto itself does nothing. The "run 3" found at the end shows that the file
  // survived it.
  EXPECT_EQ(engine::log::move_logs(new_file, new_file), 0);

  // The moved log goes on rotating in its new folder.
  engine::log::open_file(new_file);
  engine::log::close_file();
  // Opening pushed the log that was already there to number 1.
  EXPECT_EQ(read_all(new_dir / "farshot.1.log"), "run 3");
}
