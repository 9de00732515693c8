/*
 * Answers questions about a finished grid: the cell nearest a point, straight walks over the
 * ground and shortest paths. Walks and searches step from cell to cell through neighbour(), so a
 * missing link stops them as a wall would. A path first compares regions and, when the goal lies
 * in another one, moves its end to the start's region; A* then gives a chain of cells, which
 * straight walks thin out to corners. These methods are const, yet the search writes scratch
 * arrays held in the grid, so one grid can run only one search at a time.
 */
#include "engine/nav/detail/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kSqrt2 = 1.41421356f;
// A straight walk that meets a column corner this close (metres) goes
// through the corner only when both sides of it are open.
constexpr float kCornerTie = 1e-4f;
// After this many cells without a clear line, straightening stops looking further.
constexpr int kLookAhead = 24;

float dist2(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return glm::dot(d, d);
}

}  // namespace

// A link holds the floor's place within the neighbouring column, not a cell number, so the
// column's start is added to it. Nothing here checks the grid's border: border cells must carry
// kNoLink on their outer sides.
int NavGrid::neighbour(int cell, int direction) const {
  const Cell& c = cells[static_cast<std::size_t>(cell)];
  const std::uint8_t layer = c.link[direction];
  if (layer == kNoLink) return -1;
  const int col = column(c.x + kDx[direction], c.z + kDz[direction]);
  return static_cast<int>(column_start[static_cast<std::size_t>(col)]) + layer;
}

Vec3 NavGrid::center(int cell) const {
  const Cell& c = cells[static_cast<std::size_t>(cell)];
  return Vec3(origin_x + (static_cast<float>(c.x) + 0.5f) * cell_size, c.y,
              origin_z + (static_cast<float>(c.z) + 0.5f) * cell_size);
}

float NavGrid::height_at(int cell, float x, float z) const {
  const Cell& c = cells[static_cast<std::size_t>(cell)];
  // Rise per metre between the two opposite neighbours, with the cell itself standing in for a
  // missing one. With 0.3 m cells and neighbours 0.1 below and 0.1 above, that is 0.2 / 0.6, so
  // the floor is 0.05 higher at the column's edge than at its middle.
  auto slope = [&](int minus, int plus) {
    const int a = neighbour(cell, minus), b = neighbour(cell, plus);
    const float ya = a >= 0 ? cells[static_cast<std::size_t>(a)].y : c.y;
    const float yb = b >= 0 ? cells[static_cast<std::size_t>(b)].y : c.y;
    const int steps = (a >= 0) + (b >= 0);
    return steps ? (yb - ya) / (static_cast<float>(steps) * cell_size) : 0.f;
  };
  const Vec3 mid = center(cell);
  const float dy = slope(0, 2) * (x - mid.x) + slope(3, 1) * (z - mid.z);
  return c.y + std::clamp(dy, -cell_size, cell_size);
}

int NavGrid::column_x(float x) const { return static_cast<int>(std::floor((x - origin_x) / cell_size)); }
int NavGrid::column_z(float z) const { return static_cast<int>(std::floor((z - origin_z) / cell_size)); }

int NavGrid::nearest(const Vec3& p, const Vec3& half, Vec3* on_floor) const {
  if (empty()) return -1;
  // For a point far outside the grid the clamped range comes out empty, and the answer is -1 with
  // `on_floor` left as it was.
  const int x0 = std::max(0, column_x(p.x - half.x)), x1 = std::min(width - 1, column_x(p.x + half.x));
  const int z0 = std::max(0, column_z(p.z - half.z)), z1 = std::min(depth - 1, column_z(p.z + half.z));
  int best = -1;
  float best_d = std::numeric_limits<float>::max();
  Vec3 best_point(0.f);
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      const int col = column(x, z);
      for (std::uint32_t i = column_start[col]; i < column_start[col + 1]; ++i) {
        const Cell& c = cells[i];
        // The box test takes the height at the column's middle; the distance below takes the
        // sloped height at the point of the column nearest `p`.
        if (std::abs(c.y - p.y) > half.y) continue;
        const float lx = origin_x + static_cast<float>(x) * cell_size,
                    lz = origin_z + static_cast<float>(z) * cell_size;
        Vec3 q(std::clamp(p.x, lx, lx + cell_size), 0, std::clamp(p.z, lz, lz + cell_size));
        q.y = height_at(static_cast<int>(i), q.x, q.z);
        const float d = dist2(p, q);
        if (d < best_d) {
          best_d = d;
          best = static_cast<int>(i);
          best_point = q;
        }
      }
    }
  }
  if (best >= 0 && on_floor) *on_floor = best_point;
  return best;
}

int NavGrid::nearest_in_region(const Vec3& p, std::int32_t region) const {
  const int cx = std::clamp(column_x(p.x), 0, width - 1), cz = std::clamp(column_z(p.z), 0, depth - 1);
  int best = -1;
  float best_d = std::numeric_limits<float>::max();
  // Enough rings to cover the grid from any column, so -1 comes back only when no cell has this
  // region.
  const int rings = std::max(width, depth);
  for (int r = 0; r <= rings; ++r) {
    // Every cell of ring r is at least (r - 1) cells from p sideways.
    const float reach = static_cast<float>(std::max(0, r - 1)) * cell_size;
    // A cell found in one ring may be further off than one in the next, so the search goes on
    // until no ring can do better. With 0.3 m cells and a best distance of 1 m it stops at ring 5,
    // whose reach is 1.2 m.
    if (best >= 0 && reach * reach > best_d) break;
    for (int z = cz - r; z <= cz + r; ++z) {
      const bool edge_row = z == cz - r || z == cz + r;
      // The first and last rows of a ring are walked whole, the rows between only at their two
      // ends.
      for (int x = cx - r; x <= cx + r; x += edge_row ? 1 : 2 * r) {
        if (in_grid(x, z)) {
          const int col = column(x, z);
          for (std::uint32_t i = column_start[col]; i < column_start[col + 1]; ++i) {
            if (cells[i].region != region) continue;
            const float d = dist2(p, center(static_cast<int>(i)));
            if (d < best_d) {
              best_d = d;
              best = static_cast<int>(i);
            }
          }
        }
        if (r == 0) break;
      }
    }
  }
  return best;
}

// Steps column by column along the line, through the links, so that a walk
// never climbs more than a link allows or passes under a low ceiling.
NavGrid::Walk NavGrid::walk(int cell, const Vec3& from, const Vec3& to) const {
  Walk w;
  w.cell = cell;
  const float dx = to.x - from.x, dz = to.z - from.z;
  const Cell& start = cells[static_cast<std::size_t>(cell)];
  const int step_x = dx > 0 ? 1 : -1, step_z = dz > 0 ? 1 : -1;
  const float lx = origin_x + static_cast<float>(start.x) * cell_size,
              lz = origin_z + static_cast<float>(start.z) * cell_size;
  const float inf = std::numeric_limits<float>::infinity();
  const float delta_x = dx != 0 ? cell_size / std::abs(dx) : inf;
  const float delta_z = dz != 0 ? cell_size / std::abs(dz) : inf;
  // next_x and next_z are the shares of the way at which the line crosses its next column border
  // on each axis, and the deltas are the shares between crossings. Going 1.2 m along x from the
  // middle of a 0.3 m cell, the crossings come at 0.125, 0.375, 0.625 and 0.875. An axis without
  // movement has its crossing at infinity and never gets a turn.
  float next_x = dx != 0 ? ((dx > 0 ? lx + cell_size : lx) - from.x) / dx : inf;
  float next_z = dz != 0 ? ((dz > 0 ? lz + cell_size : lz) - from.z) / dz : inf;
  const int dir_x = step_x > 0 ? 2 : 0, dir_z = step_z > 0 ? 1 : 3;
  const float length = std::sqrt(dx * dx + dz * dz);
  auto block = [&](float t, int direction) {
    w.blocked = true;
    w.t = std::max(0.f, t);
    w.direction = direction;
    return w;
  };
  while (std::min(next_x, next_z) <= 1.f) {
    // The difference of the shares times the length is the distance in metres between the two
    // crossings.
    if (std::abs(next_x - next_z) * length < kCornerTie) {
      // Through a corner: both ways round it must lead to the same cell.
      const int ax = neighbour(w.cell, dir_x), az = neighbour(w.cell, dir_z);
      const int via_x = ax >= 0 ? neighbour(ax, dir_z) : -1, via_z = az >= 0 ? neighbour(az, dir_x) : -1;
      if (via_x < 0 || via_x != via_z) return block(std::min(next_x, next_z), ax < 0 ? dir_x : dir_z);
      w.cell = via_x;
      next_x += delta_x;
      next_z += delta_z;
    } else if (next_x < next_z) {
      const int n = neighbour(w.cell, dir_x);
      if (n < 0) return block(next_x, dir_x);
      w.cell = n;
      next_x += delta_x;
    } else {
      const int n = neighbour(w.cell, dir_z);
      if (n < 0) return block(next_z, dir_z);
      w.cell = n;
      next_z += delta_z;
    }
  }
  return w;
}

bool NavGrid::sees(int cell, const Vec3& from, int target, const Vec3& to) const {
  const Walk w = walk(cell, from, to);
  // The cell must match, not just the column: a walk can end under or over the target on another
  // floor.
  return !w.blocked && w.cell == target;
}

// A* over the cells, eight ways: a diagonal step needs both cells beside it.
bool NavGrid::search(int start, int goal, std::vector<int>& route) const {
  route.clear();
  const std::size_t n = cells.size();
  // Stamps from a grid with another number of cells mean nothing, so the scratch arrays start
  // afresh.
  if (cost_.size() != n) {
    cost_.assign(n, 0.f);
    came_from_.assign(n, -1);
    visited_.assign(n, 0);
    search_ = 0;
  }
  if (++search_ == 0) {  // the stamps wrapped: start them again
    std::fill(visited_.begin(), visited_.end(), 0);
    search_ = 1;
  }
  const Cell& g = cells[static_cast<std::size_t>(goal)];
  // The length of an eight-way walk over flat ground with nothing in the way: 5 cells by 2 counts
  // as 5 + 0.414 * 2, about 5.83 cells. Climbing only adds to a step's cost, so this never exceeds
  // the true cost by more than rounding.
  auto estimate = [&](int c) {
    const float dx = std::abs(float(cells[c].x) - static_cast<float>(g.x)),
                dz = std::abs(float(cells[c].z) - static_cast<float>(g.z));
    return cell_size * (std::max(dx, dz) + (kSqrt2 - 1) * std::min(dx, dz));
  };
  using Entry = std::pair<float, int>;  // estimated total, cell
  std::vector<Entry> open;
  auto push = [&](int c, float cost, int from) {
    // cost_ and came_from_ hold values of this search only where the stamp matches. A cheaper way
    // adds a second heap entry instead of changing the first, and the outdated one is skipped when
    // it is popped.
    if (visited_[c] == search_ && cost_[c] <= cost) return;
    visited_[c] = search_;
    cost_[c] = cost;
    came_from_[c] = from;
    // The heap gives its largest entry first, so totals go in negated.
    open.emplace_back(-(cost + estimate(c)), c);
    std::push_heap(open.begin(), open.end());
  };
  auto step = [&](int from, int to, bool diagonal) {
    const float dy = cells[to].y - cells[from].y;
    const float flat = diagonal ? cell_size * kSqrt2 : cell_size;
    push(to, cost_[from] + std::sqrt(flat * flat + dy * dy), from);
  };
  push(start, 0.f, -1);
  while (!open.empty()) {
    std::pop_heap(open.begin(), open.end());
    const auto [score, c] = open.back();
    open.pop_back();
    if (-score > cost_[c] + estimate(c) + 1e-4f) continue;  // a better way to it came later
    if (c == goal) {
      for (int at = goal; at >= 0; at = came_from_[at]) route.push_back(at);
      std::reverse(route.begin(), route.end());
      return true;
    }
    for (int d = 0; d < 4; ++d) {
      const int a = neighbour(c, d);
      if (a < 0) continue;
      step(c, a, false);
      // Pairing each direction with the next one tries each of the four diagonals once. Both ways
      // round must end on the same cell, or the step would cut a wall's corner or jump between
      // floors.
      const int d2 = (d + 1) % 4;
      const int b = neighbour(c, d2);
      if (b < 0) continue;
      const int corner = neighbour(a, d2);
      if (corner >= 0 && corner == neighbour(b, d)) step(c, corner, true);
    }
  }
  return false;
}

// Keeps the corners the walk cannot do without: from each corner, the
// furthest cell of the route in a straight line.
void NavGrid::straighten(const std::vector<int>& route, const Vec3& from, const Vec3& to,
                         std::vector<Vec3>& corners) const {
  corners.push_back(from);
  const int last = static_cast<int>(route.size()) - 1;
  auto point = [&](int i) { return i == last ? to : center(route[static_cast<std::size_t>(i)]); };
  int at = 0;
  Vec3 here = from;
  while (at < last) {
    // The next cell of the route is taken without a sight test, so each round moves on at least
    // one cell.
    int reach = at + 1;
    if (sees(route[at], here, route[last], to)) {
      reach = last;
    } else {
      // The count restarts at each cell seen: when cell 10 is in sight, cells up to 34 are still
      // tried before giving up. Cells out of sight in between do not end the search.
      for (int i = at + 2; i < last && i - reach <= kLookAhead; ++i)
        if (sees(route[at], here, route[i], point(i))) reach = i;
    }
    here = point(reach);
    corners.push_back(here);
    at = reach;
  }
  // Both points lie on one cell, so the loop never ran; the path still needs its end.
  if (last == 0) corners.push_back(to);
}

NavPath NavGrid::path(int start, const Vec3& from, int goal, const Vec3& to, std::vector<Vec3>* corners) const {
  if (corners) corners->clear();
  // Callers may pass on the -1 of a failed nearest(); it gives a path that is not found, with the
  // corners cleared.
  if (start < 0 || goal < 0) return {};
  NavPath r;
  r.found = true;
  r.complete = cells[start].region == cells[goal].region;
  Vec3 end = to;
  if (!r.complete) {
    goal = nearest_in_region(to, cells[start].region);
    if (goal < 0) return {};
    // The point of that cell nearest the target.
    const Cell& g = cells[static_cast<std::size_t>(goal)];
    const float lx = origin_x + static_cast<float>(g.x) * cell_size,
                lz = origin_z + static_cast<float>(g.z) * cell_size;
    end = Vec3(std::clamp(to.x, lx, lx + cell_size), 0, std::clamp(to.z, lz, lz + cell_size));
    end.y = height_at(goal, end.x, end.z);
  }
  // Without corners to fill, the regions alone decide the answer and no search is run.
  if (!corners) return r;
  std::vector<int> route;
  if (!search(start, goal, route)) return {};
  straighten(route, from, end, *corners);
  return r;
}

}  // namespace engine
