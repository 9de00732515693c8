#include "mission/PositionLocks.h"

#include "engine/base/Random.h"

namespace game {

int PositionLocks::grant(std::vector<bool>& locked, int held, int& counter) {
  // The held position stays locked during the search, so the caller never
  // gets it back twice in a row. Choosing among the free ones directly gives
  // the same uniform pick as retrying random indices, without the endless
  // loop when none is free.
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(locked.size()); ++i)
    if (!locked[i]) free.push_back(i);
  if (free.empty()) return -1;
  int picked = free[engine::random().range(0, static_cast<int>(free.size()) - 1)];
  if (held >= 0 && held < static_cast<int>(locked.size())) locked[held] = false;
  locked[picked] = true;
  counter = picked;
  return picked;
}

}  // namespace game
