#pragma once
// A walkable grid: the ground plane cut into square columns of one cell
// size; a column holds one cell per floor an agent can stand on there (the
// ground, and the top of a low box or a bridge above it). Cells link to the
// cells beside them that an agent steps to without climbing more than the
// climb height and with its headroom all the way. NavGridBuilder makes it;
// here are the questions asked of it: the nearest cell, straight walks,
// shortest paths.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/nav/detail/NavBackend.h"

namespace engine {

class NavGrid {
 public:
  static constexpr std::uint8_t kNoLink = 0xff;
  // Directions: -x, +z, +x, -z.
  static constexpr int kDx[4] = {-1, 0, 1, 0};
  static constexpr int kDz[4] = {0, 1, 0, -1};

  struct Cell {
    float y = 0;        // the floor's height at the column's middle
    float ceiling = 0;  // where the next solid above starts
    std::uint16_t x = 0, z = 0;
    std::uint8_t link[4] = {kNoLink, kNoLink, kNoLink, kNoLink};  // the neighbour's floor in its column
    std::int32_t region = 0;                                      // cells of one region reach each other
  };

  // The result of walking straight from a point toward another.
  struct Walk {
    int cell = -1;         // the last cell reached
    float t = 1;           // share of the way walked
    bool blocked = false;  // an edge stopped the walk
    int direction = -1;    // of the edge that stopped it
  };

  int width = 0, depth = 0;  // columns along x and z
  float cell_size = 0.3f;
  float origin_x = 0, origin_z = 0;  // the corner of column (0, 0)
  std::vector<Cell> cells;
  std::vector<std::uint32_t> column_start;  // width * depth + 1 entries: the cells of a column

  bool empty() const { return cells.empty(); }
  int neighbour(int cell, int direction) const;
  // The column's middle at the floor's height.
  Vec3 center(int cell) const;
  // The floor's height at (x, z) of the cell's column, sloped as its neighbours are.
  float height_at(int cell, float x, float z) const;

  // The cell nearest `p` whose floor lies within the box of these half sizes
  // (-1 when none), and the nearest point on it.
  int nearest(const Vec3& p, const Vec3& half_extents, Vec3* on_floor) const;
  // The cell of `region` nearest `p` (-1 when the region has none near), searching outward.
  int nearest_in_region(const Vec3& p, std::int32_t region) const;
  // Walks the ground plane from `from` (on `cell`) toward `to`.
  Walk walk(int cell, const Vec3& from, const Vec3& to) const;
  // Whether the straight walk from `from` on `cell` ends on `target` at `to`.
  bool sees(int cell, const Vec3& from, int target, const Vec3& to) const;

  // The shortest walk from `from` on `start` to `to` on `goal`: its corners,
  // both ends included. When `goal` lies in another region it ends at the
  // point nearest `to` of the start's region, and is not complete.
  NavPath path(int start, const Vec3& from, int goal, const Vec3& to, std::vector<Vec3>* corners) const;

 private:
  // Cells from start to goal (both included) by A*; false when none leads there.
  bool search(int start, int goal, std::vector<int>& cells_out) const;
  void straighten(const std::vector<int>& route, const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;
  bool in_grid(int x, int z) const { return x >= 0 && z >= 0 && x < width && z < depth; }
  int column(int x, int z) const { return z * width + x; }
  int column_x(float x) const;
  int column_z(float z) const;

  // The search's scratch space, kept between searches.
  mutable std::vector<float> cost_;
  mutable std::vector<std::int32_t> came_from_;
  mutable std::vector<std::uint32_t> visited_;
  mutable std::uint32_t search_ = 0;
};

}  // namespace engine
