#pragma once
// Detour helpers of the Detour backend; never included by game code.
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "engine/base/Math.h"
#include "engine/nav/detail/NavBackend.h"

namespace engine::nav_detail {

static_assert(sizeof(dtPolyRef) == 4, "dtPolyRef is 32-bit in this build; DT_POLYREF64 must stay undefined");

// Longest path searched, in polygons; the crowd's corridors hold as many.
inline constexpr int kMaxPathPolys = 256;
// Search nodes of the shared query object.
inline constexpr int kQueryNodes = 2048;

inline const float* ptr(const Vec3& v) { return &v.x; }
inline Vec3 to_vec3(const float* p) { return Vec3(p[0], p[1], p[2]); }

// Walkable polygons only (every one carries the walk flag).
const dtQueryFilter& filter();

// The polygon under or nearest to a point, and the point on it; 0 when none is near.
dtPolyRef nearest_poly(const dtNavMeshQuery& q, const Vec3& p, const Vec3& extents, Vec3& on_mesh);

// Shortest path between two points on the mesh. The corners (start and end
// included) go to `corners` when given. Complete is false when the target
// cannot be reached; the corners then lead as near to it as the mesh goes.
NavPath find_path(const dtNavMeshQuery& q, dtPolyRef start, const Vec3& from, dtPolyRef end, const Vec3& to,
                  std::vector<Vec3>* corners);

}  // namespace engine::nav_detail
