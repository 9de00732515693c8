#pragma once
// The one seedable random generator. Every range includes both ends.
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed);
  void seed(std::uint64_t seed);

  int range(int lo, int hi);        // whole number in [lo, hi]
  float range(float lo, float hi);  // real number in [lo, hi]
  float value();                    // real number in [0, 1]
  bool chance(float probability);   // true with this probability
  Quat rotation();                  // uniformly distributed
  Vec3 inside_unit_sphere();
  std::uint64_t next();
  // Numbers drawn since the last seed: a run that draws a different count
  // has taken another path.
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint64_t s_[4];
  std::uint64_t draws_ = 0;
};

Random& random();

}  // namespace engine
