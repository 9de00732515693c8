/*
 * Answers two questions about a partly filled unit square: whether a point is in the filled part,
 * and which polygon covers it. Straight fills are solved directly as a strip. Radial ones go
 * through sweep(), which reduces method, origin and direction to a centre, a starting angle and a
 * signed turn; contains() and fan() both measure from these, so hits and drawing agree.
 */
#include "engine/ui/ImageFill.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float wrap360(float a) {
  a = std::fmod(a, 360.f);
  return a < 0 ? a + 360.f : a;
}

// Where a ray from c (inside or on the unit square) leaves the square.
Vec2 to_edge(Vec2 c, float degrees) {
  // An axis the ray barely moves along is skipped, which avoids dividing by almost zero; the
  // nearer of the remaining sides wins.
  Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
  float t = 1e9f;
  for (int i = 0; i < 2; ++i) {
    if (d[i] > 1e-6f)
      t = std::min(t, (1 - c[i]) / d[i]);
    else if (d[i] < -1e-6f)
      t = std::min(t, -c[i] / d[i]);
  }
  return c + d * t;
}

}  // namespace

ImageFill::Sweep ImageFill::sweep() const {
  // Brings any origin into 0..3 for the tables, negative ones too: -1 becomes 3.
  int o = ((origin % 4) + 4) % 4;
  float dir = clockwise ? -1.f : 1.f;
  switch (method) {
    case FillMethod::radial90: {
      static const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const float first[4] = {0, -90, 180, 90};  // the quarter is first .. first + 90
      // A clockwise sweep begins at the far end of the quarter: origin 0 runs from 90 down to 0
      // degrees.
      return {corners[o], clockwise ? first[o] + 90 : first[o], dir, 90};
    }
    case FillMethod::radial180: {
      static const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static const float first[4] = {0, -90, 180, 90};
      return {edges[o], clockwise ? first[o] + 180 : first[o], dir, 180};
    }
    default: {
      static const float starts[4] = {-90, 0, 90, 180};
      return {{0.5f, 0.5f}, starts[o], dir, 360};
    }
  }
}

bool ImageFill::contains(Vec2 n) const {
  if (n.x < 0 || n.y < 0 || n.x > 1 || n.y > 1) return false;
  float a = std::clamp(amount, 0.f, 1.f);
  if (a <= 0) return false;
  if (a >= 1) return true;
  bool second = (origin % 2) == 1;
  if (method == FillMethod::horizontal) return second ? n.x >= 1 - a : n.x <= a;
  if (method == FillMethod::vertical) return second ? n.y >= 1 - a : n.y <= a;
  Sweep s = sweep();
  Vec2 d = n - s.center;
  if (glm::length(d) < 1e-6f) return true;
  float angle = std::atan2(d.y, d.x) * kRad2Deg;
  // Clockwise from the bottom (start -90), a point due left at 180 gives -270, wrapped to 90: a
  // quarter of the turn.
  float along = wrap360(s.direction * (angle - s.start));
  // Rounding can put a point of the starting ray just below 0, which wraps to nearly 360 and would
  // miss.
  if (along > 359.999f) along = 0;  // on the starting ray
  return along <= a * s.total + 1e-3f;
}

std::vector<Vec2> ImageFill::fan() const {
  float a = std::clamp(amount, 0.f, 1.f);
  if (a <= 0) return {};
  bool second = (origin % 2) == 1;
  if (method == FillMethod::horizontal) {
    float x0 = second ? 1 - a : 0, x1 = second ? 1 : a;
    return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
  }
  if (method == FillMethod::vertical) {
    float y0 = second ? 1 - a : 0, y1 = second ? 1 : a;
    return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
  }
  Sweep s = sweep();
  float covered = a * s.total;
  std::vector<std::pair<float, Vec2>> rim;  // distance along the sweep, point
  rim.push_back({0.f, to_edge(s.center, s.start)});
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    Vec2 d = corner - s.center;
    if (glm::length(d) < 1e-6f) continue;
    float along = wrap360(s.direction * (std::atan2(d.y, d.x) * kRad2Deg - s.start));
    // Corners at either end of the sweep are left out because the end points are added separately.
    // Half a clockwise turn from the bottom keeps (0,0) at 45 and (0,1) at 135.
    if (along > 1e-4f && along < covered - 1e-4f) rim.push_back({along, corner});
  }
  rim.push_back({covered, to_edge(s.center, s.start + s.direction * covered)});
  // Corners were visited in a fixed order; the fan needs them in sweep order, or its triangles
  // would overlap.
  std::sort(rim.begin(), rim.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<Vec2> out{s.center};
  for (auto& r : rim) out.push_back(r.second);
  return out;
}

}  // namespace engine
