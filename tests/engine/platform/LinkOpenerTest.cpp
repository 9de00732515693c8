/*
 * Checks how programs and links are opened: run_program starts a program from a list of arguments,
 * while open() and open_mail() check a link and hand it to a launcher, or only record it in a
 * headless run. LinkOpener keeps its launcher and its lists between calls, so the fixture resets
 * it before and after each test. The process tests use the ordinary Unix tools touch, false and
 * sh.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Application.h"
#include "engine/platform/LinkOpener.h"

namespace fs = std::filesystem;

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::LinkOpener::reset(); }
  void TearDown() override { engine::LinkOpener::reset(); }
};

TEST_F(LinkOpenerTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("farshot-opener-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A shell would split this name and run the rest as a command.
  const std::string name = "a b;touch pwned $(touch pwned2)";
  EXPECT_EQ(engine::LinkOpener::run_program({"touch", (dir / name).string()}, true), 0);
  EXPECT_TRUE(fs::exists(dir / name));
  // A relative name, because a shell would have run the touch in the working directory.
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_EQ(engine::LinkOpener::run_program({"false"}, true), 1);
  // -1 stands for a program that could not be started, whether unknown or not named at all, apart
  // from real exit codes such as the 1 above.
  EXPECT_EQ(engine::LinkOpener::run_program({"no-such-program-farshot"}, true), -1);
  EXPECT_EQ(engine::LinkOpener::run_program({}, true), -1);
  fs::remove_all(dir);
}

TEST_F(LinkOpenerTest, TheProgramInheritsNoDescriptorButTheStandardThree) {
  const int fd = ::open("/dev/null", O_RDONLY);  // no close-on-exec, as a careless open leaves it
  // Descriptors 0 to 2 are passed on by design, so the test needs a higher one.
  ASSERT_GT(fd, 2);
  const std::string seen = "/proc/self/fd/" + std::to_string(fd);
  // The shell exits with 0 only if it lacks this descriptor and still has its standard error.
  EXPECT_EQ(engine::LinkOpener::run_program({"sh", "-c", "test ! -e " + seen + " && test -e /proc/self/fd/2"}, true),
            0);
  ::close(fd);
}

TEST_F(LinkOpenerTest, AProgramLeftRunningReportsItsExitLater) {
  std::promise<int> status;
  auto done = status.get_future();
  // With false the call does not wait: its 0 only means the program started, and the exit code 3
  // comes through the callback.
  EXPECT_EQ(engine::LinkOpener::run_program({"sh", "-c", "exit 3"}, false, [&status](int s) { status.set_value(s); }),
            0);
  // The time limit turns a callback that never comes into a failure instead of a hang.
  ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(done.get(), 3);
}

TEST_F(LinkOpenerTest, HeadlessRunsRecordLinksAndOpenNothing) {
  ASSERT_TRUE(engine::application::headless());
  EXPECT_TRUE(engine::LinkOpener::open("https://a.example/page"));
  EXPECT_FALSE(engine::LinkOpener::open("file:///etc/passwd"));
  // The refused file link must not be in the record either.
  EXPECT_EQ(engine::LinkOpener::opened(), std::vector<std::string>{"https://a.example/page"});
}

TEST_F(LinkOpenerTest, TheLauncherSeesOnlyCheckedLinks) {
  std::vector<std::string> launched;
  engine::LinkOpener::set_launcher([&](const std::string& link) {
    launched.push_back(link);
    return false;  // the desktop could not open it
  });
  EXPECT_FALSE(engine::LinkOpener::open("https://a.example/"));
  // A text with leading dashes could be taken for an option by the program that opens links, so it
  // must not reach the launcher.
  EXPECT_FALSE(engine::LinkOpener::open("--version"));
  EXPECT_TRUE(engine::LinkOpener::open_mail("s", "b") == false);
  EXPECT_EQ(launched, (std::vector<std::string>{"https://a.example/", "mailto:?subject=s&body=b"}));
  // Each of them, refused or not taken, is kept for the player to hear about, once.
  EXPECT_EQ(engine::LinkOpener::take_failed(),
            (std::vector<std::string>{"https://a.example/", "--version", "mailto:?subject=s&body=b"}));
  // Taking the list empties it, so a failure is told once.
  EXPECT_TRUE(engine::LinkOpener::take_failed().empty());
}
