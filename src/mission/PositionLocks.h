#pragma once
// The lock table shared by the two reservation services: a position is
// locked while a soldier holds it.
#include <vector>

namespace game {

class PositionLocks {
 public:
  // Grants a free position other than the held one: unlocks the held one,
  // locks and returns the new one. When every position is locked it grants
  // nothing (-1) and the caller keeps what it holds.
  static int grant(std::vector<bool>& locked, int held, int& counter);
};

}  // namespace game
