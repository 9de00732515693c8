#include "engine/nav/detail/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

NavTileData& NavTileData::operator=(NavTileData&& o) noexcept {
  if (this != &o) {
    dtFree(data_);
    data_ = o.data_;
    size_ = o.size_;
    o.data_ = nullptr;
  }
  return *this;
}

NavTileData::~NavTileData() { dtFree(data_); }

unsigned char* NavTileData::release() {
  unsigned char* d = data_;
  data_ = nullptr;
  return d;
}

namespace {

// Recast's own messages go to the development log.
class BuildContext : public rcContext {
 public:
  BuildContext() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    std::string line = "navigation build: " + std::string(msg, static_cast<std::size_t>(len));
    if (category == RC_LOG_ERROR)
      log::error(line);
    else if (category == RC_LOG_WARNING)
      log::warning(line);
  }
};

struct FreeHeightfield {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeContours {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct FreePolyMesh {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct FreeDetail {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

NavMeshBuilder::Result failure(std::string why) {
  NavMeshBuilder::Result r;
  r.error = std::move(why);
  return r;
}

// Step 1: the voxel grid and the agent in voxels.
rcConfig make_config(const NavGeometry& g, const NavBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cell_size;
  cfg.ch = s.cell_height;
  cfg.walkableSlopeAngle = s.max_slope;
  // Headroom and climb are rounded so that an agent never fits where it cannot.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agent_height / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.max_climb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / cfg.cs));
  // Long edges are split so that the detail mesh follows the ground.
  cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
  // How far a simplified border may stray from the voxel outline, in cells.
  cfg.maxSimplificationError = 1.3f;
  // Islands smaller than 8x8 cells are dropped; regions under 20x20 merge into neighbours.
  cfg.minRegionArea = rcSqr(8);
  cfg.mergeRegionArea = rcSqr(20);
  cfg.maxVertsPerPoly = 6;
  // The detail mesh samples heights every six cells and keeps them within one cell height.
  cfg.detailSampleDist = cfg.cs * 6.f;
  cfg.detailSampleMaxError = cfg.ch;
  const int nverts = static_cast<int>(g.vertices.size() / 3);
  rcCalcBounds(g.vertices.data(), nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

}  // namespace

NavMeshBuilder::Result NavMeshBuilder::build(const NavGeometry& g, const NavBuildSettings& s) {
  if (g.triangles.empty()) return failure("no triangles");
  BuildContext ctx;
  const int nverts = static_cast<int>(g.vertices.size() / 3);
  const int ntris = static_cast<int>(g.triangle_count());

  // Step 1: configuration.
  rcConfig cfg = make_config(g, s);

  // Step 2: rasterize the triangles into a heightfield of solid spans. Walkable
  // candidates are marked by slope; tall obstacles stay unwalkable.
  std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return failure("could not allocate a heightfield of " + std::to_string(cfg.width) + "x" +
                   std::to_string(cfg.height) + " cells");
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nverts, g.triangles.data(), ntris,
                          areas.data());
  for (int i = 0; i < ntris; ++i)
    if (!g.may_walk[static_cast<std::size_t>(i)]) areas[static_cast<std::size_t>(i)] = RC_NULL_AREA;
  // Spans whose tops lie within the climb height merge, keeping the walkable one.
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, g.triangles.data(), areas.data(), ntris, *solid,
                            cfg.walkableClimb))
    return failure("could not rasterize the triangles");

  // Step 3: filter the walkable surfaces. Low ledges (kerbs, low boxes under
  // the climb height) become walkable; span tops next to drops and those
  // without headroom (under a low roof, under a tall obstacle) do not.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  // Step 4: partition the walkable surface into simple regions. The surface
  // is first shrunk by the agent radius, which keeps agents clear of walls
  // and obstacles; watershed partitioning gives the best-shaped regions.
  std::unique_ptr<rcCompactHeightfield, FreeCompact> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return failure("could not build the compact heightfield");
  solid.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return failure("could not erode the walkable area");
  if (!rcBuildDistanceField(&ctx, *chf)) return failure("could not build the distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return failure("could not build the regions");

  // Step 5: trace and simplify the region outlines.
  std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours, RC_CONTOUR_TESS_WALL_EDGES))
    return failure("could not build the contours");
  if (contours->nconts == 0) return failure("no walkable area is left after clearing the agent radius");

  // Step 6: convex polygons from the outlines.
  std::unique_ptr<rcPolyMesh, FreePolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh))
    return failure("could not build the polygons");

  // Step 7: a detail mesh that follows the ground's height inside each polygon.
  std::unique_ptr<rcPolyMeshDetail, FreeDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return failure("could not build the detail mesh");
  chf.reset();
  contours.reset();

  // Step 8: Detour data. Every walkable polygon gets the walk flag.
  if (pmesh->nverts >= 0xffff)
    return failure("too many vertices (" + std::to_string(pmesh->nverts) + "); raise the cell size");
  for (int i = 0; i < pmesh->npolys; ++i)
    if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkFlag;
  // A flat surface rasterizes to a span reaching up to one cell above it, so
  // the mesh floats (0, ch] over the ground; half a cell down centres it.
  pmesh->bmin[1] -= cfg.ch * 0.5f;
  pmesh->bmax[1] -= cfg.ch * 0.5f;
  for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= cfg.ch * 0.5f;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  params.walkableHeight = s.agent_height;
  params.walkableRadius = s.agent_radius;
  params.walkableClimb = s.max_climb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return failure("could not create the Detour data");
  Result r;
  r.tile = NavTileData(data, size);
  r.polygons = pmesh->npolys;
  return r;
}

}  // namespace engine
