#include "engine/render/Window.h"

#include <SDL.h>
#include <stb_image.h>

#include <algorithm>
#include <memory>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"

namespace engine::window {
namespace {
struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<Renderer> renderer;
  bool toggle_requested = false;
  bool redraw_requested = false;
};
State g;
// Asked for without a window too: what a window opened later would get.
bool g_vsync = true;
Size g_windowed{1280, 800};

constexpr Size kCommonSizes[] = {{1024, 640},  {1280, 720},  {1280, 800},  {1366, 768},  {1440, 900},  {1600, 900},
                                 {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160}};

void publish_size() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(g.window, &w, &h);
  screen::set_size(w, h);
}

// Runs inside the input layer's event pump: only records what to do.
int watch(void*, SDL_Event* e) {
  switch (e->type) {
    case SDL_WINDOWEVENT:
      if (e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e->window.event == SDL_WINDOWEVENT_EXPOSED ||
          e->window.event == SDL_WINDOWEVENT_RESTORED)
        g.redraw_requested = true;
      break;
    case SDL_KEYDOWN: {
      if (e->key.repeat) break;
      SDL_Keycode k = e->key.keysym.sym;
      bool alt_enter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e->key.keysym.mod & KMOD_ALT);
      if (k == SDLK_F11 || alt_enter) g.toggle_requested = true;
      break;
    }
    case SDL_QUIT:
      application::quit();
      break;
    default:
      break;
  }
  return 1;
}

void set_icon(const std::string& file) {
  if (file.empty()) return;
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    log::info("window: no icon (" + file + ": " + stbi_failure_reason() + ")");
    return;
  }
  if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(g.window, icon);
    SDL_FreeSurface(icon);
  }
  stbi_image_free(pixels);
}

void fail(const std::string& what) {
  log::error("window: " + what + (SDL_GetError()[0] ? std::string(" (") + SDL_GetError() + ")" : std::string()));
}
}  // namespace

bool open(const Options& o) {
  if (application::headless()) {
    log::info("window: not opened in a headless run");
    return false;
  }
  if (g.window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    fail("cannot start SDL video");
    return false;
  }
#ifdef __EMSCRIPTEN__
  // WebGL 2 is OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, o.msaa_samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, o.msaa_samples > 0 ? o.msaa_samples : 0);
#ifdef __EMSCRIPTEN__
  // A page draws at its CSS size: a phone's three device pixels per CSS
  // pixel would cost nine times the pixels.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
#else
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  g.window =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  g_windowed = {o.width, o.height};
  if (!g.window) {
    fail("cannot create the window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  set_icon(o.icon);
  g.context = SDL_GL_CreateContext(g.window);
#ifdef __EMSCRIPTEN__
  if (!g.context) {
    fail("cannot get a WebGL 2 context");
#else
  if (!g.context || epoxy_gl_version() < 33) {
    fail("cannot get an OpenGL 3.3 core context");
#endif
    close();
    return false;
  }
  SDL_GL_MakeCurrent(g.window, g.context);
  set_vsync(o.vsync);
  screen::set_native(g.window, g.context);
  publish_size();
  SDL_AddEventWatch(watch, nullptr);
  g.renderer = std::make_unique<Renderer>();
  log::info(std::string("window: ") + std::to_string(screen::width()) + "x" + std::to_string(screen::height()) +
            ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

void close() {
  if (!g.window) return;
  SDL_DelEventWatch(watch, nullptr);
  g.renderer.reset();  // frees its GL objects while the context lives
  if (g.context) SDL_GL_DeleteContext(g.context);
  SDL_DestroyWindow(g.window);
  g = State();
  screen::set_native(nullptr, nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool is_open() { return g.window != nullptr; }

bool fullscreen() { return g.window && (SDL_GetWindowFlags(g.window) & SDL_WINDOW_FULLSCREEN_DESKTOP); }

void set_fullscreen(bool on) {
  if (!g.window) return;
  if (SDL_SetWindowFullscreen(g.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) fail("cannot change fullscreen");
  publish_size();
  g.redraw_requested = true;
}

void request_fullscreen_toggle() { g.toggle_requested = true; }

void set_vsync(bool on) {
  g_vsync = on;
  if (g.window && SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on) log::info("window: vsync is not available");
}

bool vsync() { return g_vsync; }

bool smaller(Size a, Size b) {
  const long pa = long(a.width) * a.height, pb = long(b.width) * b.height;
  return pa != pb ? pa < pb : a.width < b.width;
}

Size windowed_size() {
  if (g.window && !fullscreen()) SDL_GetWindowSize(g.window, &g_windowed.width, &g_windowed.height);
  return g_windowed;
}

void set_windowed_size(Size size) {
  if (size.width <= 0 || size.height <= 0 || size == windowed_size()) return;
  g_windowed = size;
#ifndef __EMSCRIPTEN__  // a page sizes its canvas itself
  if (!g.window) return;
  // A fullscreen window takes the size when it goes back to a window.
  SDL_SetWindowSize(g.window, size.width, size.height);
  if (!fullscreen()) SDL_SetWindowPosition(g.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  publish_size();
  g.redraw_requested = true;
#endif
}

std::vector<Size> size_choices() {
  SDL_DisplayMode desktop{};
  const bool bounded = g.window && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(g.window), &desktop) == 0;
  std::vector<Size> out;
  for (Size s : kCommonSizes)
    if (!bounded || (s.width <= desktop.w && s.height <= desktop.h)) out.push_back(s);
  const Size own = windowed_size();
  if (std::find(out.begin(), out.end(), own) == out.end()) out.push_back(own);
  std::sort(out.begin(), out.end(), smaller);
  return out;
}

bool apply_pending_changes() {
  if (!g.window) return false;
  if (g.toggle_requested) {
    g.toggle_requested = false;
    set_fullscreen(!fullscreen());
  }
  int before_w = screen::width(), before_h = screen::height();
  publish_size();
  bool changed = g.redraw_requested || before_w != screen::width() || before_h != screen::height();
  g.redraw_requested = false;
  return changed;
}

void swap() {
  if (g.window) SDL_GL_SwapWindow(g.window);
}

}  // namespace engine::window
