#pragma once
// The executable's bot-driven modes: --autoplay (and --demo), which play
// levels in a row and print one results line each, and --bench, which
// plays a level headless (10, or --level) and prints the cost of a frame.
#include "app/Options.h"

namespace app {

// The levels --autoplay plays: --levels, else --level, else 1.
std::vector<int> levels_to_play(const Options& o);

int play_levels(const Options& o);
int run_bench(const Options& o);

}  // namespace app
