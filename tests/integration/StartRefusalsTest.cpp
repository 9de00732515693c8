// The executable refuses what it cannot do safely, says why and exits
// non-zero: a second game on one data folder, a level the mission does not
// have, a missing data folder, an unwritable data folder; the bench never
// touches the folder it is given.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Without FARSHOT_BUILD the path is relative, so the tests then have to run from the folder that
// holds "build".
fs::path game() {
  const char* build = std::getenv("FARSHOT_BUILD");
  return fs::path(build ? build : "build") / "bin" / "farshot";
}

struct GameRun {
  int code;
  std::string output;
};

// Runs the game to its end and blocks until then. The command goes through a shell, which splits
// args at spaces and sends stderr into the same pipe, so messages are found whichever stream they
// use.
GameRun run_game(const std::string& args) {
  const std::string command = game().string() + " " + args + " 2>&1";
  GameRun r{-1, ""};
  FILE* p = ::popen(command.c_str(), "r");
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) r.output.append(buffer, n);
  const int status = ::pclose(p);
  // A shell ended by a signal has no exit status and gives -1, a code that no test here expects.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class StartRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test programs running side by side out of each
    // other's folder. Leftovers under the same name are cleared before use.
    dir = fs::temp_directory_path() / ("farshot-refusals-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

}  // namespace

TEST_F(StartRefusals, EachSaysWhyAndExitsNonZero) {
  const std::string data = " --data-dir " + dir.string();
  // A level that does not exist ends with code 2, a missing folder with code 1. In the range 79-81
  // the first two levels exist, so the message has to name 81. "nowhere" is never created inside
  // dir.
  struct Case {
    const char* name;
    std::string args;
    int code;
    const char* says;
  } cases[] = {
      {"a level past the last", "--headless --autoplay --level 99" + data, 2,
       "level 99 does not exist: the game has 80 levels (1-80)"},
      {"a level past the last among several", "--headless --autoplay --levels 79-81" + data, 2,
       "level 81 does not exist"},
      {"a level past the last, opened directly", "--headless --scene assult_scene --level 81 --frames 2" + data, 2,
       "level 81 does not exist"},
      {"no data folder", "--headless --frames 2 --assets " + (dir / "nowhere").string() + data, 1,
       "nowhere does not exist; set FARSHOT_ASSETS (or pass --assets)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRun r = run_game(c.args);
    EXPECT_EQ(r.code, c.code) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

TEST_F(StartRefusals, ASecondGameOnTheSameDataFolderStopsBeforeTouchingIt) {
  // The shell puts the game in the background and prints its process id from $!. The game's own
  // output goes to /dev/null, which leaves the id as the sole text in the pipe, and pclose waits
  // just for the shell.
  const std::string first = game().string() + " --headless --autoplay --levels 1-10 --data-dir " + dir.string() +
                            " >/dev/null 2>&1 & echo $!";
  FILE* p = ::popen(first.c_str(), "r");
  int pid = 0;
  ASSERT_EQ(std::fscanf(p, "%d", &pid), 1);
  ::pclose(p);
  // The first game holds the folder once it has written its log.
  for (int i = 0; i < 200 && !fs::exists(dir / "farshot.log"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The wait above gives up after 200 steps of 20 ms, about four seconds. The first game must
  // still be playing its ten levels here, or the second would find the folder free.
  const GameRun second = run_game("--headless --autoplay --level 1 --data-dir " + dir.string());
  ::kill(pid, SIGKILL);
  EXPECT_EQ(second.code, 1);
  EXPECT_NE(second.output.find("the game is already running with the data folder " + dir.string() + " (process " +
                               std::to_string(pid) + ")"),
            std::string::npos)
      << second.output;
  EXPECT_FALSE(fs::exists(dir / "farshot.1.log")) << "the second game rotated the first one's log";
}

TEST_F(StartRefusals, AnUnwritableDataFolderIsNotCalledDamaged) {
  // Root ignores permission bits, so a read-only mount over dir is what makes writing fail. The
  // user check comes first, and mount is not tried without root.
  if (::geteuid() != 0 || ::mount("tmpfs", dir.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
    GTEST_SKIP() << "needs root to mount a read-only file system";
  // The mount has to be gone before TearDown, because remove_all cannot delete a mount point.
  // MNT_DETACH takes it away even while something still uses it.
  const GameRun r = run_game("--headless --frames 2 --data-dir " + dir.string());
  ::umount2(dir.c_str(), MNT_DETACH);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("the data folder " + dir.string() + " cannot be written (Read-only file system)"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("damaged"), std::string::npos) << r.output;
}

TEST_F(StartRefusals, TheBenchLeavesTheFolderItIsGiven) {
  // Plain text stands where the game keeps its store; the same bytes must be there after the run.
  std::ofstream(dir / "prefs.sqlite") << "the player's own";
  const GameRun r = run_game("--bench --seconds 1 --data-dir " + dir.string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("frame cost"), std::string::npos) << r.output;
  // Fatal, so the content is compared only when there is a file to read.
  ASSERT_TRUE(fs::exists(dir / "prefs.sqlite")) << "the bench removed the folder it was given";
  std::ifstream in(dir / "prefs.sqlite");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own");
}
