/*
 * Uses the display already named in the environment, or forks an Xvfb and waits on a pipe for its
 * display number. A positive pid_ marks a server owned by this object, and only then does the
 * destructor stop it and unset DISPLAY.
 */
#include "engine/render/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {

VirtualDisplay::VirtualDisplay(int width, int height) {
  if (const char* d = std::getenv("DISPLAY"); d && *d) {
    display_ = d;
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "cannot make a pipe for Xvfb";
    return;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::string fd = std::to_string(fds[1]);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only when exec fails; _exit skips the exit handlers inherited from the parent.
    _exit(127);
  }
  // With the parent's write end closed, a server that dies gives end of file below instead of a
  // full timeout.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    error_ = "cannot start Xvfb (fork failed)";
    return;
  }
  pid_ = pid;
  // The server writes its display number once it accepts clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The ten seconds apply to each byte, not to the whole number.
  while (poll(&p, 1, 10000) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start (is the xvfb package installed?)";
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return;
  }
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  unsetenv("DISPLAY");
}

}  // namespace engine
