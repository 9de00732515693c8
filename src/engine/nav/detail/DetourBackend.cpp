/*
 * Runs navigation queries and crowd steering on Detour. build() takes one mesh tile from the cache
 * or builds it from the geometry, then sets up the mesh and its query object; make_crowd() lays a
 * crowd over that mesh. Queries snap points to polygons with nearest_poly() and pass the polygon
 * references on to find_path() or Detour's ray cast. Agents are indices into the crowd:
 * request_target() sets a goal, update() moves them all, and agent() reads the outcome.
 */
#include "engine/nav/detail/DetourBackend.h"

#include <DetourCrowd.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavQueries.h"
#include "engine/nav/detail/NavInternal.h"
#include "engine/nav/detail/NavMeshBuilder.h"

namespace engine {

using namespace nav_detail;

namespace nav_detail {

const dtQueryFilter& filter() {
  static const dtQueryFilter f;  // includes every flag, and walkable polygons carry one
  return f;
}

// Returns 0 and leaves on_mesh untouched when nothing is found. Detour reports an empty search box
// as success with a zero reference, so both the status and the reference are tested.
dtPolyRef nearest_poly(const dtNavMeshQuery& q, const Vec3& p, const Vec3& extents, Vec3& on_mesh) {
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(q.findNearestPoly(ptr(p), ptr(extents), &filter(), &ref, nearest)) || !ref) return 0;
  on_mesh = to_vec3(nearest);
  return ref;
}

// Works in two stages: findPath gives a chain of polygons, and findStraightPath pulls that chain
// tight into corners. `from` and `to` should already lie on their polygons. With null corners the
// second stage is skipped, which is enough to learn whether the target can be reached.
NavPath find_path(const dtNavMeshQuery& q, dtPolyRef start, const Vec3& from, dtPolyRef end, const Vec3& to,
                  std::vector<Vec3>* corners) {
  if (corners) corners->clear();
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  dtStatus status = q.findPath(start, end, ptr(from), ptr(to), &filter(), polys, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return {};
  NavPath r;
  r.found = true;
  // Detour also reports success for a path that stops short, be it that no way leads on or that
  // its nodes or this buffer ran out. Only a chain that ends in the target's polygon counts as
  // complete.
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
  // The null arguments leave out corner flags and polygon references. At most kMaxPathPolys
  // corners are written, so a way with more bends is cut there.
  q.findStraightPath(ptr(from), ptr(goal), polys, count, straight, nullptr, nullptr, &n, kMaxPathPolys);
  for (int i = 0; i < n; ++i) corners->push_back(to_vec3(straight + static_cast<std::ptrdiff_t>(i) * 3));
  return r;
}

}  // namespace nav_detail

namespace {

// The crowd looks for the mesh this far around an agent (twice sideways, 1.5
// times up and down) and sizes its neighbour grid by it; larger agents work,
// they only search a smaller box.
constexpr float kCrowdAgentRadius = 2.f;

dtCrowdAgentParams crowd_params(const NavAgentParams& a) {
  // Zeroing matters for the fields not set below: obstacleAvoidanceType stays 0, the slot that
  // make_crowd() tunes, and queryFilterType stays on the crowd's first filter. As an example of
  // the ranges, a radius of 0.5 gives a collision range of 6 and a path optimization range of 15.
  dtCrowdAgentParams p{};
  p.radius = a.radius;
  p.height = a.height;
  p.maxAcceleration = a.max_acceleration;
  p.maxSpeed = a.max_speed;
  // Other agents and walls this near are steered around.
  p.collisionQueryRange = a.radius * 12.f;
  // How far ahead a path is straightened once the way is seen to be clear.
  p.pathOptimizationRange = a.radius * 30.f;
  // How strongly agents keep apart; higher crowds less but steers worse in tight spots.
  p.separationWeight = 2.f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return p;
}

// The crowd keeps only the next few corners, so the last of them carries the end flag just when
// the end of the corridor is among them. The count is tested first because 0 would index before
// the array.
bool end_in_sight(const dtCrowdAgent& a) {
  return a.ncorners > 0 && (a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END);
}

bool searching(const dtCrowdAgent& a) {
  return a.targetState == DT_CROWDAGENT_TARGET_REQUESTING || a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// Detour's objects come from its own allocator and must go back through the matching dtFree call;
// a plain delete would not fit.
void DetourBackend::FreeMesh::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void DetourBackend::FreeQuery::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void DetourBackend::FreeCrowd::operator()(dtCrowd* p) const { dtFreeCrowd(p); }

DetourBackend::DetourBackend() = default;
DetourBackend::~DetourBackend() = default;

// The surface.

bool DetourBackend::build(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error) {
  // The old mesh goes before anything new is made, so a failed build leaves no mesh rather than an
  // outdated one. Agents of an earlier crowd are gone as well.
  clear();
  const std::uint64_t key = NavMeshCache::key(geometry, settings);
  NavMeshBuilder::Result built = NavMeshCache::load(key);
  baked_ = static_cast<bool>(built.tile);
  if (!baked_) built = NavMeshBuilder::build(geometry, settings);
  // Storing has to come before release() below, while `built` still holds the data.
  if (built.tile && !baked_ && NavMeshCache::writing()) NavMeshCache::store(key, built.tile, built.polygons);
  if (!built.tile) {
    error = built.error;
    return false;
  }
  mesh_.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh takes over the data only if init succeeds. On failure `built`
  // still owns it, which is why release() waits until after this check.
  if (!mesh_ || dtStatusFailed(mesh_->init(built.tile.data(), built.tile.size(), DT_TILE_FREE_DATA))) {
    error = "Detour refused the tile";
    clear();
    return false;
  }
  built.tile.release();  // the mesh frees it
  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
    error = "no memory for its query object";
    clear();
    return false;
  }
  polygons_ = built.polygons;
  return true;
}

void DetourBackend::clear() {
  // The crowd and the query hold pointers to the mesh, so the mesh goes last.
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  polygons_ = 0;
}

std::string DetourBackend::describe() const {
  return std::to_string(polygons_) + " polygons" + (baked_ ? " (made at build time)" : "");
}

// Queries.

bool DetourBackend::nearest(const Vec3& p, const Vec3& half_extents, Vec3& on_surface) const {
  return query_ && nearest_poly(*query_, p, half_extents, on_surface) != 0;
}

NavPath DetourBackend::path(const Vec3& from, const Vec3& to, std::vector<Vec3>* corners) const {
  // Cleared here too, since the early returns below never get to find_path().
  if (corners) corners->clear();
  if (!query_) return {};
  Vec3 a, b;
  // The search runs between the snapped points a and b, so the corners begin and end on the mesh,
  // not at the raw input.
  dtPolyRef start = nearest_poly(*query_, from, kNavSnapExtents, a);
  dtPolyRef end = nearest_poly(*query_, to, kNavSnapExtents, b);
  if (!start || !end) return {};
  return find_path(*query_, start, a, end, b, corners);
}

bool DetourBackend::raycast(const Vec3& from, const Vec3& to, nav::NavHit& hit) const {
  if (!query_) return false;
  Vec3 start;
  dtPolyRef ref = nearest_poly(*query_, from, kNavSnapExtents, start);
  if (!ref) return false;
  float t = 0, normal[3] = {0, 0, 0};
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  // Detour sets t to the share of the way, 0 to 1, at which a wall was met, and to a huge value
  // when the ray gets through.
  if (dtStatusFailed(query_->raycast(ref, ptr(start), ptr(to), &filter(), &t, normal, polys, &count, kMaxPathPolys)))
    return false;
  // The ray runs in the ground plane; its height comes from the last polygon it crossed.
  const bool blocked = t <= 1.f;
  // With start.x = 2, to.x = 10 and t = 0.25 the ray stops at x = 4.
  Vec3 end = blocked ? start + (to - start) * t : to;
  float h = end.y;
  // If the polygon yields no height, end.y keeps the value from the straight line.
  if (count > 0 && dtStatusSucceed(query_->getPolyHeight(polys[count - 1], ptr(end), &h))) end.y = h;
  hit.position = end;
  hit.normal = to_vec3(normal);
  // Measured on the ground from the snapped start: 3 along x and 4 along z make 5, whatever the
  // climb.
  hit.distance = glm::length(Vec2(end.x - start.x, end.z - start.z));
  hit.hit = blocked;
  return blocked;
}

// The crowd.

bool DetourBackend::make_crowd(int capacity) {
  // Replaces any earlier crowd along with its agents, so indices handed out before no longer hold.
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !mesh_ || !crowd_->init(capacity, kCrowdAgentRadius, mesh_.get())) {
    crowd_.reset();
    return false;
  }
  // Steering samples 5 directions on 2 rings, refined twice: smooth enough
  // around other soldiers at a fraction of the cost of the crowd's default.
  dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 2;
  crowd_->setObstacleAvoidanceParams(0, &avoid);
  return true;
}

// Gives the agent's index, or -1 when there is no crowd or all its slots are taken.
int DetourBackend::add_agent(const Vec3& at, const NavAgentParams& params) {
  if (!crowd_) return -1;
  const dtCrowdAgentParams p = crowd_params(params);
  return crowd_->addAgent(ptr(at), &p);
}

void DetourBackend::remove_agent(int agent) {
  if (crowd_) crowd_->removeAgent(agent);
}

void DetourBackend::set_params(int agent, const NavAgentParams& params) {
  const dtCrowdAgentParams p = crowd_params(params);
  if (crowd_) crowd_->updateAgentParameters(agent, &p);
}

// True means that the request was accepted, not that a way exists: the search runs in later
// update() calls, while agent() reports searching. `goal` receives the snapped point and stays
// unchanged when the target is off the mesh.
bool DetourBackend::request_target(int agent, const Vec3& target, Vec3& goal) {
  if (!crowd_ || !query_) return false;
  dtPolyRef end = nearest_poly(*query_, target, kNavSnapExtents, goal);
  return end && crowd_->requestMoveTarget(agent, end, ptr(goal));
}

void DetourBackend::reset_target(int agent) {
  if (crowd_) crowd_->resetMoveTarget(agent);
}

// Stops the motion but keeps the target, so an agent that still has one sets off again at the next
// update(). Call reset_target() as well to keep it standing.
void DetourBackend::halt(int agent) {
  if (dtCrowdAgent* a = crowd_ ? crowd_->getEditableAgent(agent) : nullptr) {
    dtVset(a->vel, 0, 0, 0);
    dtVset(a->dvel, 0, 0, 0);  // the crowd keeps steering by it once the target is gone
    dtVset(a->nvel, 0, 0, 0);
  }
}

void DetourBackend::update(float dt) {
  if (crowd_) crowd_->update(dt, nullptr);
}

NavAgentState DetourBackend::agent(int agent) const {
  NavAgentState s;
  const dtCrowdAgent* a = crowd_ ? crowd_->getAgent(agent) : nullptr;
  // getAgent() also returns slots that are not in use, hence the test of `active`.
  if (!a || !a->active) return s;
  s.position = to_vec3(a->npos);
  s.velocity = to_vec3(a->vel);
  s.walking = a->state == DT_CROWDAGENT_STATE_WALKING;
  s.searching = searching(*a);
  // Lost covers a failed search as well as an agent without any target.
  s.lost = a->targetState == DT_CROWDAGENT_TARGET_FAILED || a->targetState == DT_CROWDAGENT_TARGET_NONE;
  // Points into the crowd's own storage: read it before the next update() changes the corners or
  // the crowd is replaced.
  s.corners = a->cornerVerts;
  s.corner_count = a->ncorners;
  s.end_in_sight = end_in_sight(*a);
  return s;
}

NavPath DetourBackend::agent_path(int agent, const Vec3& target, Vec3& goal, std::vector<Vec3>* corners) const {
  if (corners) corners->clear();
  const dtCrowdAgent* a = crowd_ ? crowd_->getAgent(agent) : nullptr;
  // Agents that are off the mesh or crossing an off-mesh link get an empty path.
  if (!a || !query_ || a->state != DT_CROWDAGENT_STATE_WALKING) return {};
  dtPolyRef end = nearest_poly(*query_, target, kNavSnapExtents, goal);
  if (!end) return {};
  // Starts from the polygon the agent's corridor begins with, so its position needs no snapping.
  // The agent's own target is left alone.
  return find_path(*query_, a->corridor.getFirstPoly(), to_vec3(a->npos), end, goal, corners);
}

// Tries the cheapest source first: the corners in view if they reach the end, then the whole
// corridor once the target is valid, and last a search of its own, because until then the corridor
// need not lead to the target.
float DetourBackend::remaining_distance(int agent, const Vec3& destination) const {
  const dtCrowdAgent* a = crowd_ ? crowd_->getAgent(agent) : nullptr;
  if (!a || !query_) return 0;
  const Vec3 at = to_vec3(a->npos);
  if (end_in_sight(*a)) return polyline_length(at, a->cornerVerts, a->ncorners);
  if (a->targetState == DT_CROWDAGENT_TARGET_VALID) {
    // The crowd sees a few corners ahead only: measure its whole corridor.
    float corners[kMaxPathPolys * 3];
    int n = 0;
    query_->findStraightPath(a->npos, a->corridor.getTarget(), a->corridor.getPath(), a->corridor.getPathCount(),
                             corners, nullptr, nullptr, &n, kMaxPathPolys);
    return polyline_length(at, corners, n);
  }
  // Still searched by the crowd: measure a search of our own.
  std::vector<Vec3> corners;
  find_path(*query_, a->corridor.getFirstPoly(), at, a->targetRef, destination, &corners);
  // Without a path, for instance when the agent has no target polygon, the straight-line distance
  // stands in.
  if (corners.empty()) return distance(at, destination);
  return polyline_length(at, &corners.front().x, static_cast<int>(corners.size()));
}

}  // namespace engine
