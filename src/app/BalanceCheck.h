#pragma once
// The balance check: the bot, held to a person's limits, plays every level of
// the mission scene in order from a fresh install, buying before each level
// what BuyingPolicy buys with the coins earned so far. It prints one line per
// level and a table (game time, kills, coins earned, coins banked), and
// fails when a level is not won within its game time in a few tries.
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

struct LevelBalance {
  int level = 0;
  std::string battlefield;
  int tries = 0;  // 0: not played
  bool won = false;
  double game_seconds = 0;  // of the winning (or last) try
  int kills = 0;
  int coins_earned = 0;
  int coins_banked = 0;  // after the level, before the next purchases
  int min_health = 100;  // the lowest health the HUD showed in that try
  std::string bought;    // before the level
  std::string why;       // of a try that did not end in a win
};

class BalanceCheck {
 public:
  static constexpr int kTries = 3;
  static constexpr double kLevelSeconds = 300;

  // Plays levels 1 to `last` (0: all); returns the rows played, stopping at the first level lost every try.
  static std::vector<LevelBalance> run(unsigned long long seed, int last, bool print);
  static std::string line(const LevelBalance& b);
  static std::string table(const std::vector<LevelBalance>& rows);
};

// --balance-check: runs it and returns 0 when every level was won.
int run_balance_check(const Options& o);

}  // namespace app
