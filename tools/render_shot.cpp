// Opens a scene in a window, draws a few frames and writes a PNG of one.
// Starts a private Xvfb when no display is set.
//
//   render_shot [--scene demo] [--out shot.png] [--frame 3] [--size 1280x800] [--level N] [--hide name]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Application.h"
#include "engine/base/DataError.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"

int main(int argc, char** argv) {
  std::string scene = "demo", out = "shot.png";
  int frame = 3, width = 1280, height = 800;
  std::string hide;  // an object to deactivate before the shot (e.g. a start panel)
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--scene") {
      scene = value;
    } else if (key == "--out") {
      out = value;
    } else if (key == "--frame") {
      frame = std::atoi(value.c_str());
    } else if (key == "--level") {
      game::GameManager::level_no = std::atoi(value.c_str());
    } else if (key == "--hide") {
      hide = value;
    } else if (key == "--size") {
      std::sscanf(value.c_str(), "%dx%d", &width, &height);
    } else {
      std::fprintf(stderr, "unknown option %s\n", key.c_str());
      return 2;
    }
  }
  engine::VirtualDisplay display(width, height);
  if (!display.ok()) {
    std::fprintf(stderr, "no display: %s\n", display.error().c_str());
    return 1;
  }
  engine::application::set_headless(false);
  engine::application::set_target_frame_rate(0);
  engine::window::Options options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  if (!engine::window::open(options)) return 1;
  try {
    engine::scenes().load(scene);
  } catch (const engine::DataError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (!hide.empty()) {
    engine::world().frame(0);
    if (engine::Object* o = engine::world().find_object(hide)) o->set_active(false);
  }
  engine::Screenshot::request(out, frame);
  engine::FramePacer pacer;
  for (int i = 0; i < frame + 10 && engine::Screenshot::pending(); ++i) engine::world().frame(pacer.next_frame());
  engine::window::close();
  const int written = engine::Screenshot::written();
  // The scene goes before the engine's static tables do.
  engine::reset_world();
  return written > 0 ? 0 : 1;
}
