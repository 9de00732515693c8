#pragma once
// The filled part of an image, in fractions (0..1) of its rectangle.
//
// Origins, by method: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the
// corner the fill turns about); radial180 0 bottom, 1 left, 2 top, 3 right
// (the edge it turns about); radial360 0 bottom, 1 right, 2 top, 3 left (where
// the sweep starts). Radial fills sweep angles measured in the unit square,
// clockwise or not, and cover amount x 90, 180 or 360 degrees.
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class FillMethod { horizontal, vertical, radial90, radial180, radial360 };

struct ImageFill {
  FillMethod method = FillMethod::radial360;
  int origin = 0;
  bool clockwise = true;
  float amount = 1;

  bool contains(Vec2 n) const;
  // A triangle fan (triangles 0, i, i+1) covering exactly the filled part;
  // empty when nothing is filled.
  std::vector<Vec2> fan() const;

 private:
  struct Sweep {
    Vec2 center;
    float start;      // degrees
    float direction;  // -1 clockwise, +1 counter-clockwise
    float total;      // degrees covered by a full fill
  };
  Sweep sweep() const;
};

}  // namespace engine
