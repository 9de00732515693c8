#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/Object.h"

namespace engine {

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

float dist2d(const Vec3& a, const float* b) { return glm::length(Vec2(a.x - b[0], a.z - b[2])); }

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

NavAgentParams NavMeshAgent::params(float max_speed) const {
  NavAgentParams p;
  p.radius = radius;
  p.height = height;
  p.max_acceleration = acceleration;
  p.max_speed = max_speed;
  return p;
}

bool NavMeshAgent::join(NavBackend& crowd) {
  sent_ = params(0);  // at rest until its first step
  int index = crowd.add_agent(object().position(), sent_);
  if (index < 0) return false;
  crowd_ = &crowd;
  index_ = index;
  placed_ = object().position();
  if (!has_path_) return true;
  // Taking up its path again on a rebuilt surface.
  Vec3 goal;
  if (crowd.request_target(index_, destination_, goal))
    destination_ = goal;
  else
    has_path_ = false;
  return true;
}

void NavMeshAgent::leave() {
  if (crowd_) crowd_->remove_agent(index_);
  crowd_ = nullptr;
  index_ = -1;
}

NavAgentState NavMeshAgent::state() const { return crowd_ ? crowd_->agent(index_) : NavAgentState{}; }

void NavMeshAgent::halt() {
  if (crowd_) crowd_->halt(index_);
}

void NavMeshAgent::end_path() {
  has_path_ = false;
  if (crowd_) crowd_->reset_target(index_);
  halt();
}

// Orders.

bool NavMeshAgent::set_destination(const Vec3& target) {
  if (system_) system_->ensure_current();  // may rebuild, and with it re-add this agent
  Vec3 goal;
  NavPath path;
  if (crowd_) path = crowd_->agent_path(index_, target, goal, nullptr);
  if (!path.complete) {
    reset_path();
    return false;
  }
  crowd_->request_target(index_, goal, goal);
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
  if (system_ && system_->has_mesh()) system_->backend_->nearest(position, kNavSnapExtents, place);
  object().set_position(place);
  // The crowd moves agents only along the surface: a jump is a new agent.
  if (crowd_) {
    leave();
    system_->join(*this);
  }
  return is_on_nav_mesh();
}

// State.

bool NavMeshAgent::path_pending() const { return has_path_ && state().searching; }

bool NavMeshAgent::is_on_nav_mesh() const { return state().walking; }

Vec3 NavMeshAgent::velocity() const {
  const NavAgentState a = state();
  if (is_stopped || !a.walking) return Vec3(0.f);
  return a.velocity;
}

float NavMeshAgent::remaining_distance() const {
  if (!has_destination_) return 0;
  if (!has_path_ || !crowd_) return distance(object().position(), destination_);
  return crowd_->remaining_distance(index_, destination_);
}

bool NavMeshAgent::calculate_path(const Vec3& target, std::vector<Vec3>& corners) const {
  corners.clear();
  Vec3 goal;
  return crowd_ && crowd_->agent_path(index_, target, goal, &corners).complete;
}

// The frame step.

void NavMeshAgent::prepare_step() {
  if (!crowd_) return;
  // Moved by other code since the last step: the agent goes along, path kept.
  if (distance(object().position(), placed_) > kMovedAway) {
    leave();
    system_->join(*this);
  }
  const NavAgentState a = state();
  if (!a.walking) return;
  float limit = speed;
  if (!has_path_ || is_stopped) {
    limit = 0;
    halt();
  } else if (auto_braking && a.end_in_sight) {
    // Slow enough to stop at the stopping distance at our deceleration. The
    // crowd eases the last two radii by itself, and that counts toward it.
    float left = polyline_length(a.position, a.corners, a.corner_count) - stopping_distance;
    float brake = std::sqrt(2.f * acceleration * std::max(left, 0.f));
    const float* end = &a.corners[static_cast<std::size_t>(a.corner_count - 1) * 3];
    float eased = std::min(1.f, dist2d(a.position, end) / (2.f * radius));
    limit = eased > 0 ? std::min(speed, brake / eased) : 0.f;
  }
  const NavAgentParams p = params(std::max(limit, 0.f));
  if (p == sent_) return;
  crowd_->set_params(index_, p);
  sent_ = p;
}

void NavMeshAgent::finish_step(float dt) {
  const NavAgentState a = state();
  if (!a.walking) return;
  const Vec3 at = a.position;
  if (has_path_ && !is_stopped) {
    // The crowd lost the way (the surface changed under the target), or the
    // agent arrived (the destination stays).
    if (a.lost ||
        (a.end_in_sight && polyline_length(at, a.corners, a.corner_count) <= stopping_distance + kArrivalSlack))
      end_path();
  }
  // The new heading is worked out before the move so that the object's
  // world transform is composed once per step, not twice.
  Quat facing;
  const bool turns = heading(a, dt, facing);
  if (!same_point(at, placed_)) {
    object().set_position(at);
    placed_ = at;
  }
  if (turns) object().set_rotation(facing);
}

bool NavMeshAgent::heading(const NavAgentState& a, float dt, Quat& out) const {
  if (!update_rotation) return false;
  Vec3 motion(a.velocity.x, 0, a.velocity.z);
  if (glm::length(motion) < kTurnSpeed) return false;
  const Quat now = object().rotation();
  out = rotate_towards(now, look_rotation(motion), angular_speed * dt);
  return out != now;
}

}  // namespace engine
