#include "engine/nav/NavQueries.h"

#include <cfloat>

#include "engine/nav/NavInternal.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

namespace nav_detail {

const dtQueryFilter& filter() {
  static const dtQueryFilter f;  // includes every flag, and walkable polygons carry one
  return f;
}

dtPolyRef nearest_poly(const dtNavMeshQuery& q, const Vec3& p, const float* extents, Vec3& on_mesh) {
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(q.findNearestPoly(ptr(p), extents, &filter(), &ref, nearest)) || !ref) return 0;
  on_mesh = to_vec3(nearest);
  return ref;
}

PathResult find_path(const dtNavMeshQuery& q, dtPolyRef start, const Vec3& from, dtPolyRef end, const Vec3& to,
                     std::vector<Vec3>* corners) {
  if (corners) corners->clear();
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  dtStatus status = q.findPath(start, end, ptr(from), ptr(to), &filter(), polys, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return {};
  PathResult r;
  r.found = true;
  r.complete = !dtStatusDetail(status, DT_PARTIAL_RESULT) && polys[count - 1] == end;
  if (!corners) return r;
  // A partial path ends at the point of its last polygon nearest the target.
  Vec3 goal = to;
  if (polys[count - 1] != end) {
    float p[3];
    if (dtStatusSucceed(q.closestPointOnPoly(polys[count - 1], ptr(to), p, nullptr))) goal = to_vec3(p);
  }
  float straight[kMaxPathPolys * 3];
  int n = 0;
  q.findStraightPath(ptr(from), ptr(goal), polys, count, straight, nullptr, nullptr, &n, kMaxPathPolys);
  for (int i = 0; i < n; ++i) corners->push_back(to_vec3(straight + i * 3));
  return r;
}

float polyline_length(const Vec3& from, const float* corners, int count) {
  float length = 0;
  Vec3 at = from;
  for (int i = 0; i < count; ++i) {
    Vec3 next = to_vec3(corners + i * 3);
    length += distance(at, next);
    at = next;
  }
  return length;
}

}  // namespace nav_detail

namespace nav {

using namespace nav_detail;

namespace {
const dtNavMeshQuery* current_query() {
  NavMeshSystem* s = NavMeshSystem::current();
  if (!s) return nullptr;
  s->ensure_current();
  return s->query();
}
}  // namespace

bool calculate_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
  corners.clear();
  const dtNavMeshQuery* q = current_query();
  if (!q) return false;
  Vec3 a, b;
  dtPolyRef start = nearest_poly(*q, from, kSnapExtents, a);
  dtPolyRef end = nearest_poly(*q, to, kSnapExtents, b);
  if (!start || !end) return false;
  return find_path(*q, start, a, end, b, &corners).complete;
}

bool sample_position(const Vec3& point, float max_distance, NavHit& hit) {
  hit = NavHit{};
  const dtNavMeshQuery* q = current_query();
  if (!q || max_distance < 0) return false;
  const float extents[3] = {max_distance, max_distance, max_distance};
  Vec3 on_mesh;
  if (!nearest_poly(*q, point, extents, on_mesh)) return false;
  float d = distance(point, on_mesh);
  if (d > max_distance) return false;  // the search box reaches further than the sphere
  hit.position = on_mesh;
  hit.normal = vec::up;
  hit.distance = d;
  hit.hit = true;
  return true;
}

bool raycast(const Vec3& from, const Vec3& to, NavHit& hit) {
  hit = NavHit{};
  const dtNavMeshQuery* q = current_query();
  if (!q) return false;
  Vec3 start;
  dtPolyRef ref = nearest_poly(*q, from, kSnapExtents, start);
  if (!ref) return false;
  float t = 0, normal[3] = {0, 0, 0};
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  if (dtStatusFailed(q->raycast(ref, ptr(start), ptr(to), &filter(), &t, normal, polys, &count, kMaxPathPolys)))
    return false;
  // The ray runs in the ground plane; its height comes from the last polygon it crossed.
  const bool blocked = t <= 1.f;
  Vec3 end = blocked ? start + (to - start) * t : to;
  float h = end.y;
  if (count > 0 && dtStatusSucceed(q->getPolyHeight(polys[count - 1], ptr(end), &h))) end.y = h;
  hit.position = end;
  hit.normal = to_vec3(normal);
  hit.distance = glm::length(Vec2(end.x - start.x, end.z - start.z));
  hit.hit = blocked;
  return blocked;
}

}  // namespace nav
}  // namespace engine
