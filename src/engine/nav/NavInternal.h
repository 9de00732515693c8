#pragma once
// Detour helpers shared by the navigation sources; never included by game code.
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "engine/base/Math.h"

namespace engine::nav_detail {

static_assert(sizeof(dtPolyRef) == 4, "dtPolyRef is 32-bit in this build; DT_POLYREF64 must stay undefined");

// A point this close to the mesh (half sizes of the search box) counts as on it.
inline constexpr float kSnapExtents[3] = {2.f, 3.f, 2.f};
// Longest path searched, in polygons; the crowd's corridors hold as many.
inline constexpr int kMaxPathPolys = 256;
// Search nodes of the shared query object.
inline constexpr int kQueryNodes = 2048;

inline const float* ptr(const Vec3& v) { return &v.x; }
inline Vec3 to_vec3(const float* p) { return Vec3(p[0], p[1], p[2]); }

// Walkable polygons only (every one carries the walk flag).
const dtQueryFilter& filter();

// The polygon under or nearest to a point, and the point on it; 0 when none is near.
dtPolyRef nearest_poly(const dtNavMeshQuery& q, const Vec3& p, const float* extents, Vec3& on_mesh);

// Shortest path between two points on the mesh. The corners (start and end
// included) go to `corners` when given. Complete is false when the target
// cannot be reached; the corners then lead as near to it as the mesh goes.
struct PathResult {
  bool found = false;     // some path exists
  bool complete = false;  // it reaches the target
};
PathResult find_path(const dtNavMeshQuery& q, dtPolyRef start, const Vec3& from, dtPolyRef end, const Vec3& to,
                     std::vector<Vec3>* corners);

// Length of a polyline that starts at `from`.
float polyline_length(const Vec3& from, const float* corners, int count);

}  // namespace engine::nav_detail
