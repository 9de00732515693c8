/*
 * Opens the game's window for as long as a GameWindow lives, on the real display or on a virtual
 * one. The constructor settles the options first, then the display, then the window; a failure
 * leaves its text in error_ and skips the rest.
 */
#include "app/GameWindow.h"

#include <cstdlib>
#include <filesystem>

#include "core/PlayerSettings.h"
#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/UserDirs.h"
#include "engine/input/Gamepads.h"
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
  // The installed icon comes before the build folder's. With the error code a folder that cannot
  // be read counts as no icon instead of throwing.
  for (const fs::path& icons :
       {engine::assets::installed_share_dir() / "icons", engine::assets::program_dir() / ".." / "icons"})
    if (fs::is_regular_file(icons / size, ec)) return (icons / size).lexically_normal().string();
  return "";
}

bool have_display() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (wayland && *wayland);
}
}  // namespace

Options with_stored_display(Options o) {
  using namespace game;
  // The stored size is used only when both numbers are there, and what was given on the command
  // line wins over each stored setting.
  if (!o.size_given && has(keys::window_width) && has(keys::window_height)) {
    o.width = get(keys::window_width);
    o.height = get(keys::window_height);
  }
  if (!o.fullscreen_given) o.fullscreen = settings::is_on(keys::fullscreen);
  if (!o.vsync_given) o.vsync = settings::is_on(keys::vsync);
  return o;
}

GameWindow::GameWindow(const Options& asked) {
  // Screenshot and bench runs keep the options as asked, so a player's stored size or vsync cannot
  // change their results.
  const bool players_run = asked.screenshot.empty() && !asked.bench;
  const Options o = players_run ? with_stored_display(asked) : asked;
  const bool measuring = o.bench && o.window;
  if (!have_display()) {
    if (o.screenshot.empty() && !measuring) {
      error_ = "no display (DISPLAY is not set): use --headless, or --screenshot to draw under a private Xvfb";
      return;
    }
    // Only a screenshot or a measuring run gets this far without a display.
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
  if (!engine::window::open(w)) {
    error_ = "cannot open the window (see the log above)";
    return;
  }
  if (players_run) engine::application::set_target_frame_rate(game::settings::frame_rate_target());
  engine::gamepads::start(engine::user_dirs::config() / "gamecontrollerdb.txt");
}

// The window closes here, before the members go, so a virtual display outlasts the window drawn on
// it.
GameWindow::~GameWindow() {
  engine::gamepads::stop();
  engine::window::close();
}

}  // namespace app
