#pragma once
// An X display for windowed runs on machines without one (tests,
// benchmarks, screenshots in CI): keeps $DISPLAY when it is set, otherwise
// starts a private Xvfb on a display number the server picks itself and
// points $DISPLAY at it until this object goes.
#include <string>

namespace engine {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(int width = 1280, int height = 800);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool ok() const { return error_.empty(); }
  // Why there is no display (for a skip message).
  const std::string& error() const { return error_; }
  bool started_own() const { return pid_ > 0; }
  const std::string& display() const { return display_; }

 private:
  int pid_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace engine
