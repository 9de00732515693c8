#pragma once
// Makes a NavGrid from collider triangles:
//  1. every triangle is cut into the columns it covers; each piece is a
//     solid span (its lowest and highest point there);
//  2. spans that touch merge; a span's floor is where a walkable triangle
//     (gentle enough, and allowed to be walked) covers the column's middle,
//     if no more than the climb height lies above it within the span and no
//     downward face (the underside of a box standing there) starts at it;
//  3. a floor with the agent's headroom above it is a cell; cells link to the
//     cells beside them within the climb height;
//  4. the cells within the agent radius of an edge (a wall, an obstacle, a
//     drop) are taken away, then islands too small to matter.
#include <string>

#include "engine/nav/detail/NavGrid.h"

namespace engine {

class NavGeometry;
struct NavBuildSettings;

class NavGridBuilder {
 public:
  // Islands of fewer cells are dropped.
  static constexpr int kMinIslandCells = 64;
  // More columns than this ask for a larger cell size.
  static constexpr long kMaxColumns = 16L * 1024 * 1024;

  // False, with the reason in `error`, when no cell is left.
  static bool build(const NavGeometry& geometry, const NavBuildSettings& settings, NavGrid& grid, std::string& error);
};

}  // namespace engine
