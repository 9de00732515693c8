#pragma once
// One running game per data folder: an exclusive lock on a file in it, held
// for as long as this object lives (the kernel lets go when the process ends,
// however it ends). A second game on the same folder would write its own
// coins over the first one's.
#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
 public:
  // Tries once, without waiting.
  explicit DataDirLock(const std::filesystem::path& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock is not held, for the player.
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace engine
