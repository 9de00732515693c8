// The browser's program: the same set-up as the desktop executable, then
// one world frame per browser frame (the browser's frame callback drives
// the loop; nothing here blocks). Before main() runs, the data pack is
// loaded into /game and the page (tools/web/farshot.html) restores the saved
// progress into /persist from IndexedDB.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/Options.h"
#include "app/web/WebSaves.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Gamepads.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "menus/SettingsApply.h"
#include "mission/GameManager.h"

extern "C" {  // engine/platform/web/web_library.js: the page's side
void farshot_install_page_hooks();
void farshot_first_frame_drawn();
void farshot_report_failure(const char* text);
}

namespace {

struct Loop {
  double last_ms = 0;
  long frames = 0;
  app::WebSaves saves{"/persist/prefs.sqlite"};
};
Loop loop;

void fail(const std::string& what) {
  engine::log::error(what);
  farshot_report_failure(what.c_str());
  emscripten_cancel_main_loop();
}

void frame() {
  const double now = emscripten_get_now();
  // A tab in the background gets no frames; the game does not jump ahead
  // by the time it was away.
  double dt = (now - loop.last_ms) / 1000.0;
  if (dt > 0.1) dt = 0.1;
  loop.last_ms = now;
  try {
    engine::world().frame(static_cast<float>(dt));
  } catch (const engine::DataError& e) {
    fail(e.what());
    return;
  } catch (const std::exception& e) {
    fail(std::string("farshot stopped: ") + e.what());
    return;
  }
  loop.saves.persist_if_changed();
  if (++loop.frames == 1) farshot_first_frame_drawn();
}

void set_up(const app::Options& o) {
  engine::log::set_level(engine::log::parse_level(o.log_level, engine::log::Level::info));
  engine::data_dir::set("/persist");
  engine::assets::set_root("/game/assets");
  if (std::string problem = engine::assets::problem(); !problem.empty()) throw std::runtime_error(problem);
  engine::AudioClipLibrary::set_folder("/game/sounds");
  setenv("FARSHOT_PICTURES", "/game/pictures", 1);  // the generated interface pictures
  engine::application::set_headless(false);
  if (o.seed) engine::random().seed(*o.seed);
  if (o.level) game::GameManager::level_no = *o.level;
  engine::prefs::store();
  game::settings::apply_all();
}

}  // namespace

int main(int argc, char** argv) {
  farshot_install_page_hooks();
  app::Options options;
  if (auto code = app::parse_options(argc, argv, options)) return *code;
  try {
    set_up(options);
    engine::window::Options w;
    double css_w = 0, css_h = 0;
    emscripten_get_element_css_size("#canvas", &css_w, &css_h);
    w.width = css_w > 0 ? static_cast<int>(css_w) : options.width;
    w.height = css_h > 0 ? static_cast<int>(css_h) : options.height;
    if (!engine::window::open(w)) {
      fail("farshot: cannot open WebGL 2 (see the log above)");
      return 1;
    }
    engine::gamepads::start();
    std::string scene = options.scene;
    if (scene.empty()) scene = engine::scenes().build_list().at(0);
    engine::scenes().load(scene);
  } catch (const std::exception& e) {
    fail(e.what());
    return 1;
  }
  loop.last_ms = emscripten_get_now();
  // 0 frames a second: the browser's own frame callback paces the loop.
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
