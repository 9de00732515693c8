#pragma once
// Plays one level of the mission scene from its start panel to its results
// panel (or a limit) with the bot, and reads the outcome from the game's
// own state: GameManager's counters, the gun's head shots, the HUD's coins.
#include <functional>
#include <string>

namespace app {

class AutoPlayer;

struct MissionResult {
  int level = 0;
  bool ended = false;  // a results panel showed
  bool won = false;
  double game_seconds = 0;  // scaled time from opening the level
  long frames = 0;
  int kills = 0;
  int head_shots = 0;
  int coins = 0;         // what the HUD paid for the mission
  int coins_shown = -1;  // the figure on the won panel, -1 without it
  // Why a run ended without a results panel ("the game-time limit of 300 s
  // ran out ..."); empty when it ended.
  std::string unfinished_because;
};

struct MissionLimits {
  double game_seconds = 300;
  float step = 1.f / 60;  // fixed frame length
  // Runs one frame; empty: engine::world().frame(step).
  std::function<void()> run_frame;
  // Asked before every frame: true ends the run early (a screenshot taken, say).
  std::function<bool()> stop;
};

class MissionRunner {
 public:
  static MissionResult play(int level, AutoPlayer& bot, const MissionLimits& limits);
  // "level 3: won in 74.2 s of game time, 12 kills, 3 head shots, 120 coins"
  static std::string summary(const MissionResult& r);

 private:
  static void read_outcome(MissionResult& r);
  static std::string time_limit_reason(double seconds);
};

}  // namespace app
