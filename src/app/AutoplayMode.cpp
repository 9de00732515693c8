#include "app/AutoplayMode.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/AutoPlayer.h"
#include "app/FrameCostMeter.h"
#include "app/HudView.h"
#include "app/MissionRunner.h"
#include "app/SoldierCrowd.h"
#include "app/StateTrace.h"
#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/base/Application.h"
#include "engine/base/Screen.h"
#include "engine/platform/AdService.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FrameRate.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace app {
namespace {

constexpr double kDefaultLevelSeconds = 300;
constexpr int kBenchLevel = 10;
constexpr double kBenchSeconds = 120;
constexpr const char* kMissionScene = "assult_scene";
constexpr int kCrowdMedKits = 1000;

// The first results panel is on the screen: a frame or two more draw it.
void take_end_screenshot(const Options& o, float step) {
  engine::Screenshot::request(o.screenshot, engine::time().frame_count() + 2);
  for (int i = 0; i < 60 && engine::Screenshot::pending(); ++i) engine::world().frame(step);
}

// When the first frame of a level came: after the process started (for
// the first level) and after the scene began to load.
class FirstFrame {
 public:
  void loading() { load_started_ = std::chrono::steady_clock::now(); }
  void frame_done() {
    if (done_) return;
    done_ = true;
    after_load_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - load_started_).count();
    after_start_ = seconds_since_process_start();
    engine::frame_rate().reset();  // the seconds of loading are not frames of the level
  }
  void print() const {
    static bool first_level = true;
    if (first_level)
      std::printf("first frame: %.2f s after start, %.3f s after the scene began to load\n", after_start_, after_load_);
    else
      std::printf("first frame: %.3f s after the scene began to load\n", after_load_);
    first_level = false;
  }

 private:
  std::chrono::steady_clock::time_point load_started_{};
  bool done_ = false;
  double after_load_ = 0, after_start_ = 0;
};

void print_frame_rate(const Options& o) {
  if (!o.window) return;
  const engine::FrameRate& rate = engine::frame_rate();
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("drawn: median %d fps, slowest tenth %d fps, slowest second %d fps (%zu s at %dx%d, LP_NUM_THREADS=%s)\n",
              rate.percentile(0.5), rate.percentile(0.1), rate.percentile(0), rate.history().size(),
              engine::screen::width(), engine::screen::height(), threads ? threads : "unset");
}

// Any other scene: its frames at 1/60 s, as many as --frames (default 600).
int bench_scene(const Options& o) {
  engine::frame_rate().keep_history(o.window);
  FrameCostMeter meter;
  FirstFrame first;
  first.loading();
  engine::scenes().load(o.scene);
  const long frames = o.frames.value_or(600);
  for (long i = 0; i < frames && !engine::application::quit_requested(); ++i) {
    meter.frame(1.f / 60);
    first.frame_done();
  }
  std::printf("frame cost: median %.2f ms, p99 %.2f ms, peak memory %.0f MiB (%zu frames; scene %s)\n",
              meter.median_ms(), meter.p99_ms(), peak_memory_mib(), meter.count(), o.scene.c_str());
  first.print();
  print_frame_rate(o);
  return 0;
}

}  // namespace

std::vector<int> levels_to_play(const Options& o) {
  if (!o.levels.empty()) return o.levels;
  return {o.level.value_or(1)};
}

int play_levels(const Options& o) {
  const bool fixed = engine::application::fixed_step();
  MissionLimits limits;
  limits.game_seconds = o.seconds.value_or(kDefaultLevelSeconds);
  limits.step = static_cast<float>(o.fixed_dt.value_or(1.0 / 60.0));
  engine::FramePacer pacer;
  StateTrace trace(o.trace);
  limits.run_frame = [&] {
    engine::world().frame(fixed ? limits.step : pacer.next_frame());
    trace.frame();
  };
  const bool shot_by_frame = !o.screenshot.empty() && !o.screenshot_at_end;
  if (shot_by_frame) {
    engine::Screenshot::request(o.screenshot, o.screenshot_frame);
    limits.stop = [] { return !engine::Screenshot::pending(); };
  }
  game::defaults::main_menu_start();  // as if the levels were chosen from the menu
  // As the boot does once the player has answered the consent question.
  if (engine::ads::consent_answered()) engine::ads::initialise();
  for (int level : levels_to_play(o)) {
    AutoPlayerSettings settings;
    if (o.person) settings.person = PersonLimits{.seed = static_cast<std::uint32_t>(o.seed.value_or(1) + level)};
    AutoPlayer bot(settings);
    trace.level(level);
    MissionResult r = MissionRunner::play(level, bot, limits);
    std::printf("%s\n", MissionRunner::summary(r).c_str());
    // What is now in the saved progress: a crash from here on must keep it.
    std::printf("stored: total_coins %d, levels_unlocked %d\n", game::get(game::keys::total_coins),
                game::get(game::keys::levels_unlocked));
    std::fflush(stdout);
    if (shot_by_frame && !engine::Screenshot::pending()) break;
    if (o.screenshot_at_end && r.ended && engine::Screenshot::written() == 0) take_end_screenshot(o, limits.step);
  }
  return 0;
}

int run_bench(const Options& o) {
  if (o.scene != kMissionScene) return bench_scene(o);
  engine::frame_rate().keep_history(o.window);
  // A crowd outlasts the fresh install's two med kits, and a med kit pressed
  // with none left opens the store, which stops the game.
  if (o.soldiers) game::set(game::keys::medic_pack_count, kCrowdMedKits);
  for (int level : o.levels.empty() && !o.level ? std::vector<int>{kBenchLevel} : levels_to_play(o)) {
    FrameCostMeter meter;
    SoldierCrowd crowd(o.soldiers);
    FirstFrame first;
    MissionLimits limits;
    limits.game_seconds = o.seconds.value_or(kBenchSeconds);
    limits.run_frame = [&] {
      crowd.step();
      meter.frame(limits.step);
      first.frame_done();
    };
    AutoPlayer bot;
    first.loading();
    MissionResult r = MissionRunner::play(level, bot, limits);
    std::printf("frame cost: median %.2f ms, p99 %.2f ms, peak memory %.0f MiB (%zu frames; %s)\n", meter.median_ms(),
                meter.p99_ms(), peak_memory_mib(), meter.count(), MissionRunner::summary(r).c_str());
    first.print();
    if (o.soldiers) std::printf("soldiers: %d added to keep %d alive\n", crowd.added(), o.soldiers);
    print_frame_rate(o);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace app
