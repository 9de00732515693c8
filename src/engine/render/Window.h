#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context, resizable, vsync
// on by default. The application opens it; headless runs never do. It
// publishes itself through engine::screen (native handles and the drawable
// size) and creates the renderer. Events are pumped by the input layer; the
// window only watches them (resize, F11 and Alt+Enter for fullscreen, quit).
#include <string>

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

bool fullscreen();
void set_fullscreen(bool on);
// Applied at the start of the next drawn frame (safe from event watches).
void request_fullscreen_toggle();
void set_vsync(bool on);

// For the renderer: applies watched changes (fullscreen, size) and answers
// whether the window needs a full redraw; swaps the buffers.
bool apply_pending_changes();
void swap();

}  // namespace engine::window
