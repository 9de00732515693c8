// The farshot executable: options, set-up, and the frame loop.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "app/Options.h"
#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "mission/GameManager.h"

namespace {

void set_up(const app::Options& o) {
  engine::log::set_level(engine::log::parse_level(o.log_level, engine::log::Level::info));
  if (!o.data_dir.empty()) engine::data_dir::set(o.data_dir);
  engine::log::open_file(engine::data_dir::path() / "farshot.log");
  if (!o.assets_dir.empty()) engine::assets::set_root(o.assets_dir);
  engine::application::set_headless(o.headless);
  if (o.seed) engine::random().seed(*o.seed);
  if (o.level) game::GameManager::level_no = *o.level;
  engine::prefs::store();  // opens (or repairs) the saved progress now, not mid-game
}

std::string first_scene(const app::Options& o) {
  if (!o.scene.empty()) return o.scene;
  auto& build = engine::scenes().build_list();
  if (build.empty())
    throw engine::DataError(engine::assets::path("scenes/build.json").string(), "",
                            "expected a list of at least one scene");
  return build.front();
}

// Runs frames until a limit is reached or the game quits; returns frames run.
long run_loop(const app::Options& o) {
  using clock = std::chrono::steady_clock;
  const bool fixed = o.fixed_dt.has_value() || o.headless;
  const float fixed_dt = static_cast<float>(o.fixed_dt.value_or(1.0 / 60.0));
  long frames = 0;
  auto last = clock::now();
  while (!engine::application::quit_requested()) {
    if (o.frames && frames >= *o.frames) break;
    if (o.seconds && engine::time().frame_time() >= *o.seconds) break;
    float dt = fixed_dt;
    if (!fixed) {
      auto now = clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    engine::world().frame(dt);
    ++frames;
    if (!fixed) {
      int fps = engine::application::target_frame_rate();
      if (fps > 0) std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / fps));
    }
  }
  return frames;
}

void print_summary(const std::string& scene, long frames) {
  auto& w = engine::world();
  std::printf("scene %s: %ld frames, %.1f s of game time, %zu objects\n", scene.c_str(), frames,
              engine::time().frame_time(), w.objects().size());
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::parse_options(argc, argv, options)) return *code;
  if (options.demo) {
    options.headless = true;
    if (!options.seconds && !options.frames) options.seconds = 10.0;
  }
  try {
    set_up(options);
    std::string scene = first_scene(options);
    engine::scenes().load(scene);
    long frames = run_loop(options);
    if (options.headless) print_summary(engine::scenes().active_scene(), frames);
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
