#include "app/AutoplayMode.h"

#include <cstdio>

#include "app/AutoPlayer.h"
#include "app/FrameCostMeter.h"
#include "app/HudView.h"
#include "app/MissionRunner.h"
#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "engine/platform/AdService.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace app {
namespace {

constexpr double kDefaultLevelSeconds = 300;
constexpr int kBenchLevel = 10;
constexpr double kBenchSeconds = 120;

// The first results panel is on the screen: a frame or two more draw it.
void take_end_screenshot(const Options& o, float step) {
  engine::Screenshot::request(o.screenshot, engine::time().frame_count() + 2);
  for (int i = 0; i < 60 && engine::Screenshot::pending(); ++i) engine::world().frame(step);
}

}  // namespace

std::vector<int> levels_to_play(const Options& o) {
  if (!o.levels.empty()) return o.levels;
  return {o.level.value_or(1)};
}

int play_levels(const Options& o) {
  const bool windowed = !o.headless;
  const bool fixed = o.fixed_dt.has_value() || !windowed || !o.screenshot.empty();
  MissionLimits limits;
  limits.game_seconds = o.seconds.value_or(kDefaultLevelSeconds);
  limits.step = static_cast<float>(o.fixed_dt.value_or(1.0 / 60.0));
  engine::FramePacer pacer;
  if (!fixed) limits.run_frame = [&] { engine::world().frame(pacer.next_frame()); };
  const bool shot_by_frame = !o.screenshot.empty() && !o.screenshot_at_end;
  if (shot_by_frame) {
    engine::Screenshot::request(o.screenshot, o.screenshot_frame);
    limits.stop = [] { return !engine::Screenshot::pending(); };
  }
  game::defaults::main_menu_start();  // as if the levels were chosen from the menu
  // As the boot does once the player has answered the consent question.
  if (engine::ads::consent_answered()) engine::ads::initialise();
  for (int level : levels_to_play(o)) {
    AutoPlayer bot;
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
  FrameCostMeter meter;
  MissionLimits limits;
  limits.game_seconds = o.seconds.value_or(kBenchSeconds);
  limits.run_frame = [&] { meter.frame(limits.step); };
  AutoPlayer bot;
  MissionResult r = MissionRunner::play(o.level.value_or(kBenchLevel), bot, limits);
  std::printf("frame cost: median %.2f ms, p99 %.2f ms, peak memory %.0f MiB (%zu frames; %s)\n", meter.median_ms(),
              meter.p99_ms(), peak_memory_mib(), meter.count(), MissionRunner::summary(r).c_str());
  return 0;
}

}  // namespace app
