/*
 * Sets the level number, loads the mission scene and then alternates one bot step with one frame
 * until the bot finishes or a limit trips. The outcome is read once, after the loop, from the HUD
 * and from static counters of the game. The scene has to stay open until then, because the panels
 * and the HUD's coins are looked up in the live world.
 */
#include "app/MissionRunner.h"

#include <cstdio>

#include "app/AutoPlayer.h"
#include "app/HudView.h"
#include "core/Tags.h"
#include "core/game_data.h"
#include "engine/base/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"

namespace app {
namespace {

constexpr const char* kMissionScene = "assult_scene";
// Frames the start panel may take on top of the game-time limit: time stands
// still behind it.
constexpr long kFramesBeforeStart = 600;

}  // namespace

MissionResult MissionRunner::play(int level, AutoPlayer& bot, const MissionLimits& limits) {
  game::GameManager::level_no = level;
  // As the results panel's buttons and the main menu do: the last mission's end
  // would otherwise keep the next mission's soldiers from fighting.
  game::game_data::is_game_end = false;
  engine::scenes().load(kMissionScene);  // outside a frame: at once
  // Read after the load, so the mission's time is a difference from here and does not depend on
  // where the clock stood.
  const double opened = engine::time().frame_time();
  // With the defaults this is 300 s at 60 frames a second, about 18000 frames, plus 600. It bounds
  // the loop even when game time runs slower than the frames.
  const long max_frames = static_cast<long>(limits.game_seconds / limits.step) + kFramesBeforeStart;
  MissionResult r;
  r.level = level;
  std::string why;
  long still_frames = 0;  // frames in a row that moved no game time
  double last_time = opened;
  while (true) {
    if (engine::application::quit_requested()) {
      why = "the game was asked to quit";
      break;
    }
    if (r.frames >= max_frames) {
      why = "the frame limit ran out";
      break;
    }
    if (limits.stop && limits.stop()) {
      why = "the caller stopped it";
      break;
    }
    // The bot acts before the frame runs, so what it does in this step is there for the frame
    // below to handle.
    bot.step();
    // Leaves `why` empty; the fallback text after the loop covers a bot that finished without a
    // results panel.
    if (bot.finished()) break;
    if (engine::time().frame_time() - opened >= limits.game_seconds) {
      why = time_limit_reason(limits.game_seconds);
      break;
    }
    // Trips at 601 still frames in a row. One frame that moves the clock sets the count back to 0,
    // so several shorter pauses do not add up.
    if (still_frames > kFramesBeforeStart) {
      const std::string_view panel = HudView::clock_stopping_panel();
      why = "time stood still for " + std::to_string(still_frames) + " frames " +
            (panel.empty() ? std::string("with no panel shown") : "behind " + std::string(panel));
      break;
    }
    if (limits.run_frame)
      limits.run_frame();
    else
      engine::world().frame(limits.step);
    ++r.frames;
    const double now = engine::time().frame_time();
    still_frames = now > last_time ? 0 : still_frames + 1;
    last_time = now;
  }
  r.game_seconds = engine::time().frame_time() - opened;
  read_outcome(r);
  // A results panel wins over a limit: if both came in the same turn, the mission counts as ended
  // and the reason is dropped.
  if (!r.ended) r.unfinished_because = why.empty() ? "the bot stopped before a results panel showed" : why;
  return r;
}

std::string MissionRunner::time_limit_reason(double seconds) {
  const auto left = [](engine::Tag tag) { return engine::world().count_with_tag(tag); };
  char line[160];
  std::snprintf(line, sizeof line, "the game-time limit of %.0f s ran out with %zu soldiers and %zu vehicles left",
                seconds, static_cast<std::size_t>(left(game::tags::kEnemySoldier)),
                static_cast<std::size_t>(left(game::tags::kEnemy)));
  return line;
}

void MissionRunner::read_outcome(MissionResult& r) {
  r.ended = HudView::results_shown();
  r.won = HudView::won_panel_shown();
  r.kills = game::GameManager::soldier_killed;
  r.head_shots = game::Gun::head_shot_count;
  r.coins_shown = HudView::coins_shown();
  engine::Object* hud = engine::find_with_tag(game::tags::kInGameGui);
  // Without a HUD object `coins` keeps its default of 0.
  if (auto* gui = hud ? hud->get<game::InGameGUI>() : nullptr) r.coins = gui->total_coins;
}

std::string MissionRunner::summary(const MissionResult& r) {
  // `won` is tested first because a won mission has `ended` set as well; "lost" is what remains of
  // the ended ones.
  const char* outcome = r.won ? "won" : r.ended ? "lost" : "not finished";
  char line[200];
  std::snprintf(line, sizeof line, "level %d: %s in %.1f s of game time, %d kills, %d head shots, %d coins", r.level,
                outcome, r.game_seconds, r.kills, r.head_shots, r.coins);
  if (r.unfinished_because.empty()) return line;
  return std::string(line) + " (" + r.unfinished_because + ")";
}

}  // namespace app
