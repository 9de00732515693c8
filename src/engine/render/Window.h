#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context, resizable, vsync
// on by default. The application opens it; headless runs never do. It
// publishes itself through engine::screen (native handles and the drawable
// size) and creates the renderer. Events are pumped by the input layer; the
// window only watches them (resize, F11 and Alt+Enter for fullscreen, quit).
#include <string>
#include <vector>

namespace engine::window {

struct Options {
  int width = 1280;
  int height = 800;
  bool fullscreen = false;
  bool vsync = true;
  int msaa_samples = 0;  // 0: no multisampling (cheapest under software GL)
  std::string title = "Farshot";
  std::string icon;  // a PNG for the title bar and the task switcher; none when empty or unreadable
};

// False, with a log line saying why, when headless or when SDL or OpenGL
// cannot give a window with a 3.3 core context.
bool open(const Options& options = {});
void close();
bool is_open();

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};
// Fewer pixels first, then narrower.
bool smaller(Size a, Size b);

bool fullscreen();
void set_fullscreen(bool on);
// Applied at the start of the next drawn frame (safe from event watches).
void request_fullscreen_toggle();
void set_vsync(bool on);
// What was asked last (true before anything was asked).
bool vsync();
// The window's size in the desktop's units when it is a window (a
// fullscreen window keeps it for when it leaves fullscreen); what was asked
// last when no window is open.
Size windowed_size();
void set_windowed_size(Size size);
// Window sizes worth offering, smallest first (`smaller`): the common 16:10 and 16:9
// sizes that fit the desktop (every one when there is no window) and the
// window's own.
std::vector<Size> size_choices();

// For the renderer: applies watched changes (fullscreen, size) and answers
// whether the window needs a full redraw; swaps the buffers.
bool apply_pending_changes();
void swap();

}  // namespace engine::window
