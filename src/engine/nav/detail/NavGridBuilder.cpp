/*
 * Turns a scene's triangles into a NavGrid. The triangles are cut up by column and gathered in a
 * heightfield as sorted lists of solid spans; spans with a usable floor and enough headroom become
 * cells, which are then linked to their neighbours. Cells too close to an edge and small separate
 * areas are removed last. The steps share the grid being filled and depend on their order: erosion
 * takes a missing link for an edge, and regions are numbered after it because it can split an area
 * in two.
 */
#include "engine/nav/detail/NavGridBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

namespace {

// Minus infinity loses every std::max when spans merge, so a real height always wins over none.
constexpr float kNoFloor = -std::numeric_limits<float>::infinity();
// As a ceiling, infinity means that nothing lies above, and any agent height fits under it.
constexpr float kOpen = std::numeric_limits<float>::infinity();
// A downward face this near a floor, or above it, stands on it.
constexpr float kStandsOn = 0.01f;
// Faces steeper than this facing down are undersides.
constexpr float kUnderside = -0.5f;

// One solid span of a column, a list per column while the triangles go in.
struct Span {
  float low, high;
  float floor = kNoFloor;      // a walkable face's height at the column's middle
  float underside = kNoFloor;  // a downward face's height there
  int next = -1;
};

// Each column's list is kept from low to high, with gaps wider than merge_gap between its spans.
// Links are indices into one shared vector, with -1 as the end.
struct Heightfield {
  std::vector<int> head;  // first span of each column
  std::vector<Span> spans;
  float merge_gap = 0.1f;

  // Spans closer than the merge gap become one.
  void add(int column, Span s) {
    int* link = &head[static_cast<std::size_t>(column)];
    while (*link >= 0) {
      Span& cur = spans[static_cast<std::size_t>(*link)];
      if (cur.low > s.high + merge_gap) break;
      if (cur.high + merge_gap < s.low) {
        link = &cur.next;
        continue;
      }
      // The grown span goes on to meet the next ones, so one triangle can join several. With a gap
      // of 0.1, a span from 0 to 0.5 and a new one from 0.55 to 1 become one from 0 to 1. The
      // higher floor wins, as the lower one is buried in the solid.
      s.low = std::min(s.low, cur.low);
      s.high = std::max(s.high, cur.high);
      s.floor = std::max(s.floor, cur.floor);
      s.underside = std::max(s.underside, cur.underside);
      *link = cur.next;  // merged: unlinked (its slot stays unused)
    }
    s.next = *link;
    spans.push_back(s);
    *link = static_cast<int>(spans.size() - 1);
  }
};

// Sutherland-Hodgman against one axis-aligned plane; keeps the side at or
// above `value` (or at or below it).
int clip(const Vec3* in, int n, Vec3* out, int axis, float value, bool keep_above) {
  // Cutting a convex polygon by a plane adds at most one corner, so a triangle has at most 7 after
  // four cuts. `out` needs room for that and must not be `in`.
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Vec3& a = in[i];
    const Vec3& b = in[(i + 1) % n];
    const float da = keep_above ? a[axis] - value : value - a[axis];
    const float db = keep_above ? b[axis] - value : value - b[axis];
    // A corner right on the plane counts as inside for both sides, so a face along a column border
    // goes into the columns on either side.
    if (da >= 0) out[m++] = a;
    // The edge crosses the plane: with da = 1 and db = -3 the new corner lies a quarter of the way
    // to `b`. The signs differ, so the divisor is never zero.
    if ((da >= 0) != (db >= 0)) out[m++] = a + (b - a) * (da / (da - db));
  }
  return m;
}

// Twice the signed area of the triangle a, b, p on the ground plane: its sign tells the side of
// the line, and 0 means on it.
float edge(float ax, float az, float bx, float bz, float px, float pz) {
  return (bx - ax) * (pz - az) - (bz - az) * (px - ax);
}

// The triangle's height over (px, pz) when it lies over that point.
bool height_over(const Vec3& a, const Vec3& b, const Vec3& c, float px, float pz, float& y) {
  const float area = edge(a.x, a.z, b.x, b.z, c.x, c.z);
  // A vertical face covers no ground, so it has no single height over a point.
  if (std::abs(area) < 1e-12f) return false;
  // Dividing by the signed area makes the weights positive inside the triangle whichever way it
  // winds.
  const float w0 = edge(b.x, b.z, c.x, c.z, px, pz) / area;
  const float w1 = edge(c.x, c.z, a.x, a.z, px, pz) / area;
  const float w2 = 1.f - w0 - w1;
  // The small slack lets a point on an edge shared by two triangles count for at least one of them
  // despite rounding; otherwise a column's middle on a seam would get no floor.
  constexpr float kEdge = -1e-6f;
  if (w0 < kEdge || w1 < kEdge || w2 < kEdge) return false;
  y = w0 * a.y + w1 * b.y + w2 * c.y;
  return true;
}

class Build {
 public:
  Build(const NavGeometry& g, const NavBuildSettings& s, NavGrid& grid) : g_(g), s_(s), grid_(grid) {}

  bool run(std::string& error) {
    if (!size_grid(error)) return false;
    for (std::size_t t = 0; t < g_.triangle_count(); ++t) rasterize(t);
    make_cells();
    link();
    erode();
    drop_small_islands();
    if (grid_.cells.empty()) {
      error = "no walkable area is left after clearing the agent radius";
      return false;
    }
    return true;
  }

 private:
  Vec3 vertex(int i) const {
    const float* p = &g_.vertices[static_cast<std::size_t>(i) * 3];
    return Vec3(p[0], p[1], p[2]);
  }

  bool size_grid(std::string& error) {
    if (g_.triangles.empty()) {
      error = "no triangles";
      return false;
    }
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (std::size_t i = 0; i < g_.vertices.size() / 3; ++i) {
      lo = glm::min(lo, vertex(static_cast<int>(i)));
      hi = glm::max(hi, vertex(static_cast<int>(i)));
    }
    const float cs = s_.cell_size;
    // A part of a cell counts as a whole one: 10 m at 0.3 m cells gives 34 columns. A flat extent
    // still gets one.
    const long w = std::max(1L, static_cast<long>(std::ceil((hi.x - lo.x) / cs)));
    const long d = std::max(1L, static_cast<long>(std::ceil((hi.z - lo.z) / cs)));
    // Cells store their column in 16 bits for each axis, hence the limit on each side besides the
    // one on the total.
    if (w * d > NavGridBuilder::kMaxColumns || w > 0xffff || d > 0xffff) {
      error = "the ground is too large for a grid of " + std::to_string(w) + " x " + std::to_string(d) +
              " cells; raise the cell size";
      return false;
    }
    grid_ = NavGrid();
    grid_.width = static_cast<int>(w);
    grid_.depth = static_cast<int>(d);
    grid_.cell_size = cs;
    grid_.origin_x = lo.x;
    grid_.origin_z = lo.z;
    field_.head.assign(static_cast<std::size_t>(w * d), -1);
    field_.merge_gap = s_.cell_height;
    return true;
  }

  // Step 1: the triangle's pieces, row by row, then column by column.
  void rasterize(std::size_t t) {
    const Vec3 a = vertex(g_.triangles[t * 3]), b = vertex(g_.triangles[t * 3 + 1]),
               c = vertex(g_.triangles[t * 3 + 2]);
    const Vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // A triangle without area has no normal to judge its slope by, and it is left out.
    if (length <= 0) return;
    const float up = n.y / length;
    // `up` is the cosine of the face's slope, so with a limit of 45 degrees it must be at least
    // about 0.707. Faces that fail the test still go in as solid, where they block floors and
    // headroom.
    const bool walkable = g_.may_walk[t] && up >= std::cos(glm::radians(s_.max_slope));
    const bool underside = up < kUnderside;
    const float cs = grid_.cell_size;
    const int z0 = std::max(0, grid_z(std::min({a.z, b.z, c.z})));
    // A corner on the far border of the grid falls into the row after the last one; the clamp
    // brings it back.
    const int z1 = std::min(grid_.depth - 1, grid_z(std::max({a.z, b.z, c.z})));
    const Vec3 tri[3] = {a, b, c};
    Vec3 tmp[8], row[8], piece[8];
    // A level face (a box's top or bottom) is one height everywhere: its
    // pieces need no cutting.
    const bool level = a.y == b.y && b.y == c.y;
    for (int z = z0; z <= z1; ++z) {
      const float lz = grid_.origin_z + static_cast<float>(z) * cs;
      int nr = clip(tri, 3, tmp, 2, lz, true);
      nr = clip(tmp, nr, row, 2, lz + cs, false);
      if (nr == 0) continue;
      float xmin = row[0].x, xmax = row[0].x;
      for (int i = 1; i < nr; ++i) xmin = std::min(xmin, row[i].x), xmax = std::max(xmax, row[i].x);
      const int x0 = std::max(0, grid_x(xmin)), x1 = std::min(grid_.width - 1, grid_x(xmax));
      for (int x = x0; x <= x1; ++x) {
        const float lx = grid_.origin_x + static_cast<float>(x) * cs;
        Span s{a.y, a.y};
        if (!level) {
          int np = clip(row, nr, tmp, 0, lx, true);
          np = clip(tmp, np, piece, 0, lx + cs, false);
          if (np == 0) continue;
          s = Span{piece[0].y, piece[0].y};
          for (int i = 1; i < np; ++i) s.low = std::min(s.low, piece[i].y), s.high = std::max(s.high, piece[i].y);
        }
        float y = 0;
        // Only the triangle over the column's middle gives the floor; one that just touches the
        // column adds solid without a floor. The clamp keeps rounding from putting the height
        // outside the piece.
        if ((walkable || underside) && height_over(a, b, c, lx + cs / 2, lz + cs / 2, y))
          (walkable ? s.floor : s.underside) = std::clamp(y, s.low, s.high);
        field_.add(z * grid_.width + x, s);
      }
    }
  }

  int grid_x(float x) const { return static_cast<int>(std::floor((x - grid_.origin_x) / grid_.cell_size)); }
  int grid_z(float z) const { return static_cast<int>(std::floor((z - grid_.origin_z) / grid_.cell_size)); }

  // Steps 2 and 3: floors with headroom, column by column, lowest first.
  void make_cells() {
    const std::size_t columns = field_.head.size();
    grid_.column_start.assign(columns + 1, 0);
    for (std::size_t col = 0; col < columns; ++col) {
      grid_.column_start[col] = static_cast<std::uint32_t>(grid_.cells.size());
      for (int i = field_.head[col]; i >= 0; i = field_.spans[static_cast<std::size_t>(i)].next) {
        const Span& span = field_.spans[static_cast<std::size_t>(i)];
        // Solid rising above the floor by more than a climb buries it: a floor at 0 merged with a
        // wall up to 1.5 makes no cell when the climb is 0.4.
        if (span.floor == kNoFloor || span.high - span.floor > s_.max_climb) continue;
        // Triangles are only shells, so the inside of a box on the ground looks like free room.
        // Its bottom at 0 on a floor at 0 gives the floor away, while a slab with its top at 3.1
        // and its bottom at 3.0 keeps its floor.
        if (span.underside >= span.floor - kStandsOn) continue;  // something stands there
        const int above = span.next;
        float ceiling = kOpen;
        if (above >= 0) ceiling = field_.spans[static_cast<std::size_t>(above)].low;
        if (ceiling - span.floor < s_.agent_height) continue;
        // Links store a floor's place in 8 bits with 0xff meaning none, so places 0 to 254 are the
        // ones that can be named.
        if (grid_.cells.size() - grid_.column_start[col] >= NavGrid::kNoLink) break;  // 255 floors is plenty
        NavGrid::Cell c;
        c.y = span.floor;
        c.ceiling = ceiling;
        c.x = static_cast<std::uint16_t>(col % static_cast<std::size_t>(grid_.width));
        c.z = static_cast<std::uint16_t>(col / static_cast<std::size_t>(grid_.width));
        grid_.cells.push_back(c);
      }
    }
    // The closing entry lets the last column find its end in the entry after it, like the others.
    grid_.column_start[columns] = static_cast<std::uint32_t>(grid_.cells.size());
    // The later steps read only the grid, so the spans' memory can go now.
    field_ = Heightfield();
  }

  // Each cell to the floor beside it nearest in height that it can step to.
  void link() {
    for (std::size_t i = 0; i < grid_.cells.size(); ++i) {
      NavGrid::Cell& c = grid_.cells[i];
      for (int d = 0; d < 4; ++d) {
        c.link[d] = NavGrid::kNoLink;
        const int x = c.x + NavGrid::kDx[d], z = c.z + NavGrid::kDz[d];
        // The link stays kNoLink at the border, which is what keeps NavGrid::neighbour() inside
        // the grid.
        if (x < 0 || z < 0 || x >= grid_.width || z >= grid_.depth) continue;
        const std::size_t col = static_cast<std::size_t>(z) * grid_.width + x;
        float best = kOpen;
        for (std::uint32_t j = grid_.column_start[col]; j < grid_.column_start[col + 1]; ++j) {
          const NavGrid::Cell& n = grid_.cells[j];
          const float climb = std::abs(n.y - c.y);
          // The height free in both columns at once. Floors at 0 and 0.3 under ceilings at 2.2 and
          // infinity leave 1.9, too little for an agent of 2. At equal climbs the lower floor
          // keeps the link, as it comes first.
          const float room = std::min(c.ceiling, n.ceiling) - std::max(c.y, n.y);
          if (climb > s_.max_climb || room < s_.agent_height || climb >= best) continue;
          best = climb;
          c.link[d] = static_cast<std::uint8_t>(j - grid_.column_start[col]);
        }
      }
    }
  }

  // Keeps the cells that pass, in order; links to cells that went are cut.
  void keep(const std::vector<char>& kept) {
    const std::size_t n = grid_.cells.size();
    // Removing cells shifts both cell numbers and places within columns, so links must be worked
    // out again. In a column of three floors that loses its middle one, a link to the top changes
    // from 2 to 1.
    std::vector<std::int32_t> moved_to(n, -1);
    std::vector<NavGrid::Cell> cells;
    std::vector<std::uint32_t> start(grid_.column_start.size(), 0);
    const std::size_t columns = grid_.column_start.size() - 1;
    for (std::size_t col = 0; col < columns; ++col) {
      start[col] = static_cast<std::uint32_t>(cells.size());
      for (std::uint32_t i = grid_.column_start[col]; i < grid_.column_start[col + 1]; ++i) {
        if (!kept[i]) continue;
        moved_to[i] = static_cast<std::int32_t>(cells.size());
        cells.push_back(grid_.cells[i]);
      }
    }
    start[columns] = static_cast<std::uint32_t>(cells.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (moved_to[i] < 0) continue;
      NavGrid::Cell& c = cells[static_cast<std::size_t>(moved_to[i])];
      for (int d = 0; d < 4; ++d) {
        // The copied cells still carry old links, so neighbours are looked up in the old grid,
        // which has to stay in place until this loop is done.
        const int old = grid_.neighbour(static_cast<int>(i), d);
        const int now = old >= 0 ? moved_to[static_cast<std::size_t>(old)] : -1;
        // At the border this may name no real column; it is used only when a kept neighbour
        // exists, and then it does.
        const std::size_t col = static_cast<std::size_t>(c.z + NavGrid::kDz[d]) * grid_.width + (c.x + NavGrid::kDx[d]);
        c.link[d] =
            now >= 0 ? static_cast<std::uint8_t>(static_cast<std::uint32_t>(now) - start[col]) : NavGrid::kNoLink;
      }
    }
    grid_.cells = std::move(cells);
    grid_.column_start = std::move(start);
  }

  // Step 4: the distance of every cell from an edge (2 a side step, 3 a
  // diagonal one, as a chamfer), in two sweeps; cells nearer than the
  // radius go.
  void erode() {
    const std::size_t n = grid_.cells.size();
    std::vector<std::uint16_t> dist(n, 0xffff);
    // A cell with even one side unlinked is an edge: a wall, a drop, a low ceiling or the grid's
    // border.
    for (std::size_t i = 0; i < n; ++i)
      for (int d = 0; d < 4; ++d)
        if (grid_.cells[i].link[d] == NavGrid::kNoLink) dist[i] = 0;
    auto relax = [&](std::size_t i, int d, int diagonal_turn) {
      const int a = grid_.neighbour(static_cast<int>(i), d);
      if (a < 0) return;
      dist[i] = std::min<int>(dist[i], dist[static_cast<std::size_t>(a)] + 2);
      const int b = grid_.neighbour(a, diagonal_turn);
      if (b >= 0) dist[i] = std::min<int>(dist[i], dist[static_cast<std::size_t>(b)] + 3);
    };
    // Cells are stored row by row, so the neighbours this sweep reads, on the -x and -z sides,
    // already have their values from it. The backward sweep brings in distances from the other two
    // sides.
    for (std::size_t i = 0; i < n; ++i) {  // columns in order: from -x and -z
      relax(i, 0, 3);
      relax(i, 3, 2);
    }
    for (std::size_t i = n; i-- > 0;) {  // backwards: from +x and +z
      relax(i, 2, 1);
      relax(i, 1, 0);
    }
    // Distances count 2 for each side step, so the radius is rounded up to whole cells and
    // doubled. A radius of 0.5 with 0.3 m cells gives 4: edge cells at 0 and those beside them at
    // 2 go, clearing 0.6 m. A radius of 0 keeps everything.
    const int radius = 2 * static_cast<int>(std::ceil(s_.agent_radius / grid_.cell_size));
    std::vector<char> kept(n);
    for (std::size_t i = 0; i < n; ++i) kept[i] = static_cast<char>(dist[i] >= radius);
    keep(kept);
  }

  void drop_small_islands() {
    const std::size_t n = grid_.cells.size();
    // The first entry stands for region 0, which means not visited yet, so real regions count from
    // 1.
    std::vector<int> stack, size_of{0};
    for (auto& c : grid_.cells) c.region = 0;
    for (std::size_t seed = 0; seed < n; ++seed) {
      if (grid_.cells[seed].region) continue;
      const int region = static_cast<int>(size_of.size());
      size_of.push_back(0);
      grid_.cells[seed].region = region;
      stack.push_back(static_cast<int>(seed));
      while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        ++size_of[static_cast<std::size_t>(region)];
        for (int d = 0; d < 4; ++d) {
          const int m = grid_.neighbour(c, d);
          if (m >= 0 && !grid_.cells[static_cast<std::size_t>(m)].region) {
            // Marked when pushed rather than when popped, so a cell reached from several sides is
            // counted once.
            grid_.cells[static_cast<std::size_t>(m)].region = region;
            stack.push_back(m);
          }
        }
      }
    }
    std::vector<char> kept(n);
    for (std::size_t i = 0; i < n; ++i)
      kept[i] = static_cast<char>(size_of[static_cast<std::size_t>(grid_.cells[i].region)] >=
                                  NavGridBuilder::kMinIslandCells);
    keep(kept);  // whole regions go, so the rest keep their numbers
  }

  const NavGeometry& g_;
  const NavBuildSettings& s_;
  NavGrid& grid_;
  Heightfield field_;
};

}  // namespace

bool NavGridBuilder::build(const NavGeometry& geometry, const NavBuildSettings& settings, NavGrid& grid,
                           std::string& error) {
  // The steps fill the caller's grid in place. A failed run therefore empties it, so no half-built
  // grid is left behind, and what it held before is gone either way.
  Build b(geometry, settings, grid);
  if (b.run(error)) return true;
  grid = NavGrid();
  return false;
}

}  // namespace engine
