#pragma once
// The window of a windowed run, open for this object's lifetime. A run that
// only takes a screenshot also works with no display: it starts a private
// Xvfb (Mesa then draws in software), so CI can take pictures. A player's run
// opens the window as the stored settings say (fullscreen, size, vsync, the
// frame cap) where the command line and the settings file are silent;
// screenshot and measuring runs keep to their options.
#include <memory>
#include <string>

#include "app/Options.h"

namespace engine {
class VirtualDisplay;
}

namespace app {

// The window's options: the command line's, the stored settings filling in.
Options with_stored_display(Options options);

class GameWindow {
 public:
  explicit GameWindow(const Options& options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool ok() const { return error_.empty(); }
  // Why there is no window.
  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<engine::VirtualDisplay> display_;
  std::string error_;
};

}  // namespace app
