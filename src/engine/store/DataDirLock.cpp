#include "engine/store/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// The process id the holder wrote into the lock file, or "".
std::string holder_of(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return "";
  std::string_view s(text, static_cast<std::size_t>(n));
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path file = dir / "farshot.lock";
  // Close-on-exec: a browser started by the game must not hold the folder.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = "the data folder " + dir.string() + " cannot be written (" + std::strerror(errno) + ")";
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    const std::string pid = holder_of(fd);
    ::close(fd);
    error_ = err == EWOULDBLOCK ? "the game is already running with the data folder " + dir.string() +
                                      (pid.empty() ? "" : " (process " + pid + ")") +
                                      "; close it first, or give this one another --data-dir"
                                : "cannot lock the data folder " + dir.string() + " (" + std::strerror(err) + ")";
    return;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The lock holds without the note; only the message of a second game is poorer.
  }
  fd_ = fd;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
