// The farshot executable: options, set-up, and the frame loop.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "app/AutoplayMode.h"
#include "app/BalanceCheck.h"
#include "app/ClassDump.h"
#include "app/GameWindow.h"
#include "app/LevelCheck.h"
#include "app/Options.h"
#include "app/ScreenshotKey.h"
#include "app/TimedSend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/UserDirs.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/store/DataDirLock.h"
#include "engine/store/KeyValueStore.h"
#include "menus/SettingsApply.h"
#include "mission/GameManager.h"

namespace {

// Held from set-up to the end of the process: one game per data folder.
std::unique_ptr<engine::DataDirLock> data_lock;

// A folder given with --data-dir (a test's, a second player's) keeps its log
// beside the progress; otherwise the log lives in the state folder and takes
// along the logs that earlier versions kept beside the progress.
void open_log(const app::Options& o) {
  if (!o.data_dir.empty()) {
    engine::log::open_file(engine::data_dir::path() / "farshot.log");
    return;
  }
  const std::filesystem::path file = engine::user_dirs::state() / "farshot.log";
  const int moved = engine::log::move_logs(engine::data_dir::path() / "farshot.log", file);
  engine::log::open_file(file);
  if (moved > 0)
    engine::log::info("log: moved " + std::to_string(moved) + " log file(s) of earlier runs from " +
                      engine::data_dir::path().string() + " to " + file.parent_path().string());
}

bool taking_screenshot(const app::Options& o) { return !o.screenshot.empty(); }

void set_up(const app::Options& o) {
  engine::log::set_level(engine::log::parse_level(o.log_level, engine::log::Level::info));
  if (!o.data_dir.empty()) engine::data_dir::set(o.data_dir);
  // Before the log file: a second game must not even rotate the first one's log.
  data_lock = std::make_unique<engine::DataDirLock>(engine::data_dir::path());
  if (!data_lock->held()) throw std::runtime_error(data_lock->error());
  open_log(o);
  engine::log::catch_crashes();
  if (!o.assets_dir.empty()) engine::assets::set_root(o.assets_dir);
  if (std::string problem = engine::assets::problem(); !problem.empty()) throw std::runtime_error(problem);
  engine::log::info("farshot " FARSHOT_VERSION ": data " + engine::assets::root().string() + ", sounds " +
                    engine::AudioClipLibrary::folder().string() + ", progress " + engine::data_dir::path().string());
  engine::application::set_headless(o.headless);
  // Headless, screenshot and measuring runs advance by a fixed step; a window by the clock.
  engine::application::set_fixed_step(o.fixed_dt.has_value() || o.headless || taking_screenshot(o) || o.bench ||
                                      o.balance_check);
  if (o.seed) engine::random().seed(*o.seed);
  if (o.level) game::GameManager::level_no = *o.level;
  engine::prefs::store();  // opens (or repairs) the saved progress now, not mid-game
  game::settings::apply_all();
}

std::string first_scene(const app::Options& o) {
  if (!o.scene.empty()) return o.scene;
  auto& build = engine::scenes().build_list();
  if (build.empty())
    throw engine::DataError(engine::assets::path("scenes/build.json").string(), "",
                            "expected a list of at least one scene");
  return build.front();
}

// Runs frames until a limit is reached, the game quits or a requested
// screenshot is written; returns frames run. Windowed runs advance by the
// real time between frames, paced to the target frame rate; headless and
// screenshot runs by a fixed step, as fast as they can.
long run_loop(const app::Options& o) {
  const bool fixed = engine::application::fixed_step();
  const float fixed_dt = static_cast<float>(o.fixed_dt.value_or(1.0 / 60.0));
  // A screenshot that never comes (say, a frame that is never drawn) must not hang the run.
  const long screenshot_deadline = o.screenshot_frame + 60;
  engine::FramePacer pacer;
  std::vector<app::TimedSend> sends;
  for (const std::string& s : o.sends) sends.push_back(*app::TimedSend::parse(s));
  long frames = 0;
  while (!engine::application::quit_requested()) {
    if (o.frames && frames >= *o.frames) break;
    if (o.seconds && engine::time().frame_time() >= *o.seconds) break;
    if (taking_screenshot(o) && (!engine::Screenshot::pending() || frames >= screenshot_deadline)) break;
    app::deliver_due(sends, frames);
    engine::world().frame(fixed ? fixed_dt : pacer.next_frame());
    ++frames;
  }
  return frames;
}

void print_summary(const std::string& scene, long frames) {
  auto& w = engine::world();
  std::printf("scene %s: %ld frames, %.1f s of game time, %zu objects\n", scene.c_str(), frames,
              engine::time().frame_time(), w.objects().size());
}

// A measuring run must not pay coins into the player's own progress: it
// plays in a folder it makes for itself and removes only that folder.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farshot-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the bench in " + pattern);
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// --level and --levels name levels the mission must have.
bool levels_asked(const app::Options& o) { return o.level.has_value() || !o.levels.empty(); }

}  // namespace

int main(int argc, char** argv) {
  // Whichever way main returns, the world ends first, then the rest.
  struct WorldTeardown {
    ~WorldTeardown() { engine::shutdown_world(); }
  } teardown;
  app::Options options;
  if (auto code = app::parse_options(argc, argv, options)) return *code;
  if (options.dump_classes) {
    app::dump_classes(std::cout);
    return 0;
  }
  if (options.demo) {
    options.headless = true;
    options.autoplay = true;
  }
  std::unique_ptr<BenchFolder> bench_folder;
  const std::string asked_data_dir = options.data_dir;
  if ((options.autoplay || options.bench) && options.scene.empty()) options.scene = "assult_scene";
  try {
    if (options.bench || options.balance_check) {
      options.headless = options.balance_check || !options.window;
      // Software drawing on two raster threads, as on a two-core machine without a GPU.
      if (options.window) setenv("LP_NUM_THREADS", "2", 0);
      bench_folder = std::make_unique<BenchFolder>();
      options.data_dir = bench_folder->path().string();
    }
    set_up(options);
    if (options.bench && !asked_data_dir.empty())
      engine::log::info("farshot: the bench plays in a folder of its own; " + asked_data_dir + " is not used");
    std::unique_ptr<app::GameWindow> window;
    if (!options.headless) {
      window = std::make_unique<app::GameWindow>(options);
      if (!window->ok()) {
        engine::log::error("farshot: " + window->error());
        return 1;
      }
      if (options.screenshot.empty()) app::ScreenshotKey::install(engine::data_dir::path() / "screenshots");
    }
    if (options.balance_check) {
      const int code = app::run_balance_check(options);
      engine::prefs::close();
      return code;
    }
    if (options.bench) {
      const int code = app::run_bench(options);
      engine::prefs::close();
      return code;
    }
    if (options.autoplay) {
      if (levels_asked(options)) {
        engine::scenes().load(options.scene);
        if (std::string missing = app::missing_level(app::levels_to_play(options)); !missing.empty()) {
          engine::log::error("farshot: " + missing);
          return 2;
        }
      }
      const int code = app::play_levels(options);
      if (!options.screenshot.empty() && engine::Screenshot::written() == 0) {
        engine::log::error("farshot: no screenshot was written to " + options.screenshot);
        return 1;
      }
      engine::prefs::close();
      return code;
    }
    std::string scene = first_scene(options);
    engine::scenes().load(scene);
    if (std::string missing = app::missing_level({options.level.value_or(1)}); !missing.empty()) {
      engine::log::error("farshot: " + missing);
      return 2;
    }
    if (!options.input_script.empty()) engine::input::script().load(options.input_script);
    if (taking_screenshot(options)) engine::Screenshot::request(options.screenshot, options.screenshot_frame);
    long frames = run_loop(options);
    if (options.headless) print_summary(engine::scenes().active_scene(), frames);
    if (taking_screenshot(options) && engine::Screenshot::written() == 0) {
      engine::log::error("farshot: no screenshot was written to " + options.screenshot);
      return 1;
    }
  } catch (const engine::DataError& e) {
    engine::log::error(e.what());
    return 2;
  } catch (const std::exception& e) {
    engine::log::error(std::string("farshot stopped: ") + e.what());
    return 1;
  }
  engine::prefs::close();
  return 0;
}
