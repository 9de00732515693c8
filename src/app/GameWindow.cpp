#include "app/GameWindow.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Assets.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"

namespace app {
namespace {
// The icon the build made from the game's own picture: installed beside the
// desktop's other icons, or in the build folder beside bin/.
std::string window_icon() {
  namespace fs = std::filesystem;
  const fs::path size = fs::path("hicolor") / "128x128" / "apps" / (std::string(FARSHOT_APP_ID) + ".png");
  std::error_code ec;
  for (const fs::path& icons :
       {engine::assets::installed_share_dir() / "icons", engine::assets::program_dir() / ".." / "icons"})
    if (fs::is_regular_file(icons / size, ec)) return (icons / size).lexically_normal().string();
  return "";
}

bool have_display() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}
}  // namespace

GameWindow::GameWindow(const Options& o) {
  const bool measuring = o.bench && o.window;
  if (!have_display()) {
    if (o.screenshot.empty() && !measuring) {
      error_ = "no display (DISPLAY is not set): use --headless, or --screenshot to draw under a private Xvfb";
      return;
    }
    display_ = std::make_unique<engine::VirtualDisplay>(o.width, o.height);
    if (!display_->ok()) {
      error_ = display_->error();
      return;
    }
  }
  engine::window::Options w;
  w.width = o.width;
  w.height = o.height;
  w.fullscreen = o.fullscreen;
  w.icon = window_icon();
  // A screenshot or measuring run should not wait for a display refresh.
  w.vsync = o.vsync && o.screenshot.empty() && !measuring;
  if (!engine::window::open(w)) error_ = "cannot open the window (see the log above)";
}

GameWindow::~GameWindow() { engine::window::close(); }

}  // namespace app
