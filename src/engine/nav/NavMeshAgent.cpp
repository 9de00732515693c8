#include "engine/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavInternal.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/Object.h"

namespace engine {

using namespace nav_detail;

FARSHOT_REGISTER(NavMeshAgent) {
  c.field<&Self::speed>("speed");
  c.field<&Self::angular_speed>("angular_speed");
  c.field<&Self::acceleration>("acceleration");
  c.field<&Self::stopping_distance>("stopping_distance");
  c.field<&Self::radius>("radius");
  c.field<&Self::height>("height");
  c.field<&Self::auto_braking>("auto_braking");
  c.field<&Self::update_rotation>("update_rotation");
  c.field<&Self::is_stopped>("is_stopped");
  c.handler<&Self::set_destination>("set_destination");
  c.handler<&Self::reset_path>("reset_path");
  c.handler<&Self::stop>("stop");
  c.handler<&Self::resume>("resume");
  c.handler<&Self::warp>("warp");
}

namespace {

// Arrival slack: the crowd's easing before the end would take long to cover the last centimetres.
constexpr float kArrivalSlack = 0.05f;
// An object further than this from where the agent put it was moved by other code.
constexpr float kMovedAway = 1e-3f;
// Slower than this the agent keeps its heading (no spinning on the spot).
constexpr float kTurnSpeed = 0.1f;

bool end_in_sight(const dtCrowdAgent& a) {
  return a.ncorners > 0 && (a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END);
}

bool searching(const dtCrowdAgent& a) {
  return a.targetState == DT_CROWDAGENT_TARGET_REQUESTING || a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

dtCrowdAgentParams crowd_params(const NavMeshAgent& a, float max_speed) {
  dtCrowdAgentParams p{};
  p.radius = a.radius;
  p.height = a.height;
  p.maxAcceleration = a.acceleration;
  p.maxSpeed = max_speed;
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

bool same_params(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
  return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
         a.maxSpeed == b.maxSpeed && a.collisionQueryRange == b.collisionQueryRange &&
         a.pathOptimizationRange == b.pathOptimizationRange;
}

}  // namespace

// Enabling and the crowd.

void NavMeshAgent::on_enable() {
  system_ = NavMeshSystem::current();
  if (system_) system_->add_agent(*this);
}

void NavMeshAgent::on_disable() {
  if (system_) system_->remove_agent(*this);
  system_ = nullptr;
  has_path_ = has_destination_ = false;
}

bool NavMeshAgent::join(dtCrowd& crowd) {
  dtCrowdAgentParams p = crowd_params(*this, 0);  // at rest until its first step
  int index = crowd.addAgent(ptr(object().position()), &p);
  if (index < 0) return false;
  crowd_ = &crowd;
  index_ = index;
  placed_ = object().position();
  if (!has_path_) return true;
  // Taking up its path again on a rebuilt mesh.
  const dtNavMeshQuery* q = system_ ? system_->query() : nullptr;
  Vec3 goal;
  dtPolyRef end = q ? nearest_poly(*q, destination_, kSnapExtents, goal) : 0;
  if (end && crowd.requestMoveTarget(index_, end, ptr(goal)))
    destination_ = goal;
  else
    has_path_ = false;
  return true;
}

void NavMeshAgent::leave() {
  if (crowd_) crowd_->removeAgent(index_);
  crowd_ = nullptr;
  index_ = -1;
}

dtCrowdAgent* NavMeshAgent::crowd_agent() const { return crowd_ ? crowd_->getEditableAgent(index_) : nullptr; }

void NavMeshAgent::halt() {
  if (dtCrowdAgent* a = crowd_agent()) {
    dtVset(a->vel, 0, 0, 0);
    dtVset(a->dvel, 0, 0, 0);  // the crowd keeps steering by it once the target is gone
    dtVset(a->nvel, 0, 0, 0);
  }
}

void NavMeshAgent::end_path() {
  has_path_ = false;
  if (crowd_) crowd_->resetMoveTarget(index_);
  halt();
}

// Orders.

bool NavMeshAgent::set_destination(const Vec3& target) {
  if (system_) system_->ensure_current();  // may rebuild, and with it re-add this agent
  const dtNavMeshQuery* q = system_ ? system_->query() : nullptr;
  const dtCrowdAgent* a = crowd_agent();
  Vec3 goal;
  dtPolyRef end = 0;
  PathResult path;
  if (q && a && a->state == DT_CROWDAGENT_STATE_WALKING) {
    end = nearest_poly(*q, target, kSnapExtents, goal);
    if (end) path = find_path(*q, a->corridor.getFirstPoly(), to_vec3(a->npos), end, goal, nullptr);
  }
  if (!path.complete) {
    reset_path();
    return false;
  }
  crowd_->requestMoveTarget(index_, end, ptr(goal));
  destination_ = goal;
  has_destination_ = has_path_ = true;
  return true;
}

void NavMeshAgent::reset_path() {
  has_destination_ = false;
  end_path();
}

bool NavMeshAgent::warp(const Vec3& position) {
  if (system_) system_->ensure_current();
  reset_path();
  Vec3 place = position;
  const dtNavMeshQuery* q = system_ ? system_->query() : nullptr;
  if (q) nearest_poly(*q, position, kSnapExtents, place);
  object().set_position(place);
  // The crowd moves agents only along the mesh: a jump is a new agent.
  if (crowd_) {
    leave();
    system_->join(*this);
  }
  return is_on_nav_mesh();
}

// State.

bool NavMeshAgent::path_pending() const {
  const dtCrowdAgent* a = crowd_agent();
  return has_path_ && a && searching(*a);
}

bool NavMeshAgent::is_on_nav_mesh() const {
  const dtCrowdAgent* a = crowd_agent();
  return a && a->state == DT_CROWDAGENT_STATE_WALKING;
}

Vec3 NavMeshAgent::velocity() const {
  const dtCrowdAgent* a = crowd_agent();
  if (!a || is_stopped || a->state != DT_CROWDAGENT_STATE_WALKING) return Vec3(0.f);
  return to_vec3(a->vel);
}

float NavMeshAgent::remaining_distance() const {
  if (!has_destination_) return 0;
  const dtCrowdAgent* a = crowd_agent();
  if (!has_path_ || !a || !system_ || !system_->query()) return distance(object().position(), destination_);
  const Vec3 at = to_vec3(a->npos);
  if (end_in_sight(*a)) return polyline_length(at, a->cornerVerts, a->ncorners);
  const dtNavMeshQuery& q = *system_->query();
  if (a->targetState == DT_CROWDAGENT_TARGET_VALID) {
    // The crowd sees a few corners ahead only: measure its whole corridor.
    float corners[kMaxPathPolys * 3];
    int n = 0;
    q.findStraightPath(a->npos, a->corridor.getTarget(), a->corridor.getPath(), a->corridor.getPathCount(), corners,
                       nullptr, nullptr, &n, kMaxPathPolys);
    return polyline_length(at, corners, n);
  }
  // Still searched by the crowd: measure a search of our own.
  std::vector<Vec3> corners;
  find_path(q, a->corridor.getFirstPoly(), at, a->targetRef, destination_, &corners);
  if (corners.empty()) return distance(at, destination_);
  return polyline_length(at, &corners.front().x, static_cast<int>(corners.size()));
}

bool NavMeshAgent::calculate_path(const Vec3& target, std::vector<Vec3>& corners) const {
  corners.clear();
  const dtCrowdAgent* a = crowd_agent();
  const dtNavMeshQuery* q = system_ ? system_->query() : nullptr;
  if (!a || !q || a->state != DT_CROWDAGENT_STATE_WALKING) return false;
  Vec3 goal;
  dtPolyRef end = nearest_poly(*q, target, kSnapExtents, goal);
  return end && find_path(*q, a->corridor.getFirstPoly(), to_vec3(a->npos), end, goal, &corners).complete;
}

// The frame step.

void NavMeshAgent::prepare_step() {
  if (!crowd_) return;
  // Moved by other code since the last step: the agent goes along, path kept.
  if (distance(object().position(), placed_) > kMovedAway) {
    leave();
    system_->join(*this);
  }
  dtCrowdAgent* a = crowd_agent();
  if (!a || a->state != DT_CROWDAGENT_STATE_WALKING) return;
  float limit = speed;
  if (!has_path_ || is_stopped) {
    limit = 0;
    halt();
  } else if (auto_braking && end_in_sight(*a)) {
    // Slow enough to stop at the stopping distance at our deceleration. The
    // crowd eases the last two radii by itself, and that counts toward it.
    float left = polyline_length(to_vec3(a->npos), a->cornerVerts, a->ncorners) - stopping_distance;
    float brake = std::sqrt(2.f * acceleration * std::max(left, 0.f));
    const float* end = &a->cornerVerts[(a->ncorners - 1) * 3];
    float eased = std::min(1.f, dtVdist2D(a->npos, end) / (2.f * radius));
    limit = eased > 0 ? std::min(speed, brake / eased) : 0.f;
  }
  dtCrowdAgentParams p = crowd_params(*this, std::max(limit, 0.f));
  if (!same_params(p, a->params)) crowd_->updateAgentParameters(index_, &p);
}

void NavMeshAgent::finish_step(float dt) {
  dtCrowdAgent* a = crowd_agent();
  if (!a || a->state != DT_CROWDAGENT_STATE_WALKING) return;
  const Vec3 at = to_vec3(a->npos);
  if (has_path_ && !is_stopped) {
    if (a->targetState == DT_CROWDAGENT_TARGET_FAILED || a->targetState == DT_CROWDAGENT_TARGET_NONE) {
      end_path();  // the crowd lost the way (the mesh changed under the target)
    } else if (end_in_sight(*a) &&
               polyline_length(at, a->cornerVerts, a->ncorners) <= stopping_distance + kArrivalSlack) {
      end_path();  // arrived; the destination stays
    }
  }
  // The new heading is worked out before the move so that the object's
  // world transform is composed once per step, not twice.
  Quat facing;
  const bool turns = heading(*a, dt, facing);
  if (!same_point(at, placed_)) {
    object().set_position(at);
    placed_ = at;
  }
  if (turns) object().set_rotation(facing);
}

bool NavMeshAgent::heading(const dtCrowdAgent& a, float dt, Quat& out) const {
  if (!update_rotation) return false;
  Vec3 motion(a.vel[0], 0, a.vel[2]);
  if (glm::length(motion) < kTurnSpeed) return false;
  const Quat now = object().rotation();
  out = rotate_towards(now, look_rotation(motion), angular_speed * dt);
  return out != now;
}

}  // namespace engine
