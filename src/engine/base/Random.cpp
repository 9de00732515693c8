/*
 * Generates repeatable random numbers from four words of state filled from a single seed. The
 * state advances only in next(), and the other draws reach it directly or through value(), so
 * results depend on the seed and on the order of calls. Callers of random() share one generator,
 * so an extra draw in one place shifts the numbers everywhere after it.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace engine {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
// k must lie in 1..63, as a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(std::uint64_t s) { seed(s); }

void Random::seed(std::uint64_t s) {
  // splitmix advances s on each call, so the words differ even for seed 0; a state of all zeros
  // would produce only zeros.
  for (auto& v : s_) v = splitmix(s);
  draws_ = 0;
}

// xoshiro256**: fast, and the same sequence on every machine.
std::uint64_t Random::next() {
  ++draws_;
  std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  // Widened first, because the full int range has 2^32 values, too many for an int.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // Rejection keeps every value equally likely.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

bool Random::chance(float p) { return value() < p; }

Quat Random::rotation() {
  float u1 = value(), u2 = value() * 2.f * kPi, u3 = value() * 2.f * kPi;
  float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
  return glm::normalize(Quat(a * std::cos(u2), a * std::sin(u2), b * std::cos(u3), b * std::sin(u3)));
}

Vec3 Random::inside_unit_sphere() {
  // Points from the enclosing cube are redrawn until one falls in the sphere, about 52% of tries,
  // so the number of draws varies.
  for (;;) {
    Vec3 p(range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

Random& random() {
  static Random r;
  return r;
}

}  // namespace engine
