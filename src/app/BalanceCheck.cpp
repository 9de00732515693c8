/*
 * Plays the levels in order with a bot and turns each level's outcome into a row of figures.
 * BalanceCheck::run() resets the stored progress, then gives each level up to kTries tries, with a
 * visit to the menu's store before each one. Coins and supplies pass from try to try and level to
 * level through the stored preferences, so the order of levels matters. line() and table() only
 * format the rows, and run_balance_check() turns them into the exit code.
 */
#include "app/BalanceCheck.h"

#include <algorithm>
#include <cstdio>

#include "app/AutoPlayer.h"
#include "app/BuyingPolicy.h"
#include "app/HudView.h"
#include "app/MissionRunner.h"
#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"

namespace app {
namespace {

constexpr float kStep = 1.f / 60;
constexpr int kFreshInstallCoins = 10;  // the boot scene's first-run coins

// Reads the scene that is loaded now, so run() calls it after a try and before open_menu() loads
// the menu again. Empty when no object has the tag.
std::string battlefield_now() {
  engine::Object* env = engine::find_with_tag(game::tags::kEnv);
  return env ? env->name() : "";
}

void open_menu() {
  engine::scenes().load("main_menu");
  for (int i = 0; i < 3; ++i) engine::world().frame(kStep);
}

// One try of a level with a person's limits; the lowest health it showed.
MissionResult play_once(int level, unsigned long long seed, int attempt, int& min_health) {
  PersonLimits person;
  // Gives each try its own person: seed 1, level 2, attempt 3 makes 1000 + 20 + 3 = 1023. Levels
  // from 100 up would run into the numbers of the next seed, and the cast keeps the low 32 bits.
  person.seed = static_cast<std::uint32_t>(seed * 1000 + static_cast<unsigned long long>(level) * 10 + attempt);
  AutoPlayer bot({.person = person});
  MissionLimits limits;
  limits.game_seconds = BalanceCheck::kLevelSeconds;
  limits.step = kStep;
  // Starts afresh for each try, so the row keeps the low point of the last try and not of the
  // whole level.
  min_health = 100;
  limits.run_frame = [&] {
    engine::world().frame(kStep);
    min_health = std::min(min_health, HudView::health());
  };
  return MissionRunner::play(level, bot, limits);
}

}  // namespace

std::vector<LevelBalance> BalanceCheck::run(unsigned long long seed, int last, bool print) {
  engine::random().seed(seed);
  game::defaults::boot(kFreshInstallCoins, false);  // a fresh install, as the boot scene leaves it
  game::defaults::main_menu_start();
  open_menu();
  // The number of levels is read with the mission scene loaded; the first try's open_menu() then
  // goes back to the menu.
  const int levels = [] {
    engine::scenes().load("assult_scene");
    return game::InGameGUI::levels_in_game();
  }();
  // Zero, a negative number or one past the end all mean every level.
  if (last <= 0 || last > levels) last = levels;
  std::vector<LevelBalance> rows;
  for (int level = 1; level <= last; ++level) {
    LevelBalance b;
    b.level = level;
    // Read once before the first try, while spent adds up over all tries. With 100 coins before,
    // 60 spent and 190 banked, the level earned 190 - 100 + 60 = 150.
    const int coins_before = game::get(game::keys::total_coins);
    int spent = 0;
    for (int attempt = 1; attempt <= kTries && !b.won; ++attempt) {
      // Each try starts from the menu, where the player stocks up again.
      open_menu();
      const Purchases bought = BuyingPolicy::buy_before_level();
      spent += bought.coins_spent;
      if (!bought.bought.empty()) b.bought += (b.bought.empty() ? "" : "; ") + bought.bought;
      b.tries = attempt;
      MissionResult r = play_once(level, seed, attempt, b.min_health);
      b.battlefield = battlefield_now();
      b.won = r.won;
      b.game_seconds = r.game_seconds;
      b.kills = r.kills;
      // Stays set when a later try wins; line() shows it only for a level not won.
      if (!r.won) b.why = r.ended ? "lost" : r.unfinished_because;
    }
    b.coins_banked = game::get(game::keys::total_coins);
    b.coins_earned = b.coins_banked - coins_before + spent;
    if (print) {
      std::printf("%s\n", line(b).c_str());
      std::fflush(stdout);
    }
    rows.push_back(b);
    // The lost level is the last row, and no later level is played.
    if (!b.won) break;
  }
  return rows;
}

std::string BalanceCheck::line(const LevelBalance& b) {
  char text[400];
  std::snprintf(text, sizeof text,
                "level %d (%s): %s in %.1f s of game time, try %d, %d kills, health down to %d, "
                "%d coins earned, %d banked%s%s",
                b.level, b.battlefield.c_str(), b.won ? "won" : "not won", b.game_seconds, b.tries, b.kills,
                b.min_health, b.coins_earned, b.coins_banked, b.bought.empty() ? "" : "; bought ", b.bought.c_str());
  // The reason is added outside the buffer, so a text cut at 400 characters still ends with it.
  return b.won ? text : std::string(text) + " (" + b.why + ")";
}

std::string BalanceCheck::table(const std::vector<LevelBalance>& rows) {
  std::string out = "level | battlefield   | won | tries | game s | kills | low health | earned | banked\n";
  char row[160];
  for (const LevelBalance& b : rows) {
    std::snprintf(row, sizeof row, "%5d | %-13s | %-3s | %5d | %6.1f | %5d | %10d | %6d | %6d\n", b.level,
                  b.battlefield.c_str(), b.won ? "yes" : "no", b.tries, b.game_seconds, b.kills, b.min_health,
                  b.coins_earned, b.coins_banked);
    out += row;
  }
  return out;
}

int run_balance_check(const Options& o) {
  const unsigned long long seed = o.seed.value_or(1);
  const std::vector<LevelBalance> rows = BalanceCheck::run(seed, o.level.value_or(0), true);
  std::printf("\nbalance check, seed %llu:\n%s", seed, BalanceCheck::table(rows).c_str());
  // all_of is true for an empty list, hence the separate test.
  const bool all = !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const LevelBalance& b) { return b.won; });
  engine::scenes().load("assult_scene");
  const int levels = game::InGameGUI::levels_in_game();
  // A requested level above the last is capped as in run(): asking for 30 of 20 levels expects 20
  // rows.
  const bool complete = all && static_cast<int>(rows.size()) == (o.level ? std::min(*o.level, levels) : levels);
  std::printf("%s\n", complete ? "every level won" : "a level was not won: see above");
  return complete ? 0 : 1;
}

}  // namespace app
