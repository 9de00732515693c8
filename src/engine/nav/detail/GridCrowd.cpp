#include "engine/nav/detail/GridCrowd.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/detail/NavGrid.h"

namespace engine {

namespace {

// An agent this near the grid is put on it (half sizes of the box).
constexpr Vec3 kPlacement{4.f, 3.f, 4.f};
// A corner this near is passed.
constexpr float kReach = 0.1f;
// How often an agent checks that its next corner is still in a straight line.
constexpr float kLookEvery = 0.25f;
// Agents keep apart within twice their radii together, pushed away this strongly.
constexpr float kSeparation = 2.f;
constexpr float kSeparationWeight = 2.f;
// An agent in the way this far ahead (in radii together) is passed, turning
// aside by up to this share of the speed.
constexpr float kLookAhead = 4.f;
constexpr float kSidestep = 0.8f;
// Overlaps left after the move are undone in this many passes.
constexpr int kCollisionPasses = 4;

Vec3 flat(const Vec3& v) { return Vec3(v.x, 0, v.z); }
float dist2d(const Vec3& a, const Vec3& b) { return glm::length(flat(a - b)); }

// A millimetre before the share t of the way from `from` to `to`.
Vec3 short_of(const Vec3& from, const Vec3& to, float t) {
  const float length = dist2d(from, to);
  return length > 0 ? from + (to - from) * std::max(0.f, t - 1e-3f / length) : from;
}

Vec3 clamp_length(const Vec3& v, float most) {
  const float l = glm::length(v);
  return l > most && l > 0 ? v * (most / l) : v;
}

}  // namespace

GridCrowd::Agent* GridCrowd::get(int agent) {
  if (agent < 0 || agent >= static_cast<int>(agents_.size())) return nullptr;
  Agent& a = agents_[static_cast<std::size_t>(agent)];
  return a.active ? &a : nullptr;
}

const GridCrowd::Agent* GridCrowd::get(int agent) const { return const_cast<GridCrowd*>(this)->get(agent); }

int GridCrowd::add(const Vec3& at, const NavAgentParams& params) {
  Agent a;
  a.active = true;
  a.params = params;
  a.position = at;
  a.cell = grid_->nearest(at, kPlacement, &a.position);
  if (a.cell < 0) a.position = at;
  int index = static_cast<int>(agents_.size());
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
    agents_[static_cast<std::size_t>(index)] = std::move(a);
  } else {
    agents_.push_back(std::move(a));
  }
  return index;
}

void GridCrowd::remove(int agent) {
  if (!get(agent)) return;
  agents_[static_cast<std::size_t>(agent)] = Agent();
  free_.push_back(agent);
}

void GridCrowd::set_params(int agent, const NavAgentParams& params) {
  if (Agent* a = get(agent)) a->params = params;
}

bool GridCrowd::request_target(int agent, const Vec3& target, Vec3& goal) {
  Agent* a = get(agent);
  if (!a || a->cell < 0) return false;
  const int cell = grid_->nearest(target, kNavSnapExtents, &goal);
  if (cell < 0) return false;
  a->goal = goal;
  a->goal_cell = cell;
  a->has_target = a->searching = true;
  plan(*a);
  return true;
}

void GridCrowd::plan(Agent& a) {
  std::vector<Vec3> corners;
  a.failed = !grid_->path(a.cell, a.position, a.goal_cell, a.goal, &corners).found || corners.empty();
  a.corners.assign(corners.empty() ? corners.end() : corners.begin() + 1, corners.end());
  a.check_in = kLookEvery;
}

void GridCrowd::reset_target(int agent) {
  Agent* a = get(agent);
  if (!a) return;
  a->has_target = a->searching = a->failed = false;
  a->corners.clear();
}

void GridCrowd::halt(int agent) {
  if (Agent* a = get(agent)) a->velocity = a->desired = Vec3(0.f);
}

NavAgentState GridCrowd::state(int agent) const {
  NavAgentState s;
  const Agent* a = get(agent);
  if (!a) return s;
  s.position = a->position;
  s.velocity = a->velocity;
  s.walking = a->cell >= 0;
  s.searching = a->searching;
  s.lost = !a->has_target || a->failed;
  if (a->has_target && !a->corners.empty()) {
    s.corners = &a->corners.front().x;
    s.corner_count = static_cast<int>(a->corners.size());
    s.end_in_sight = true;
  }
  return s;
}

NavPath GridCrowd::path_from(int agent, const Vec3& target, Vec3& goal, std::vector<Vec3>* corners) const {
  if (corners) corners->clear();
  const Agent* a = get(agent);
  if (!a || a->cell < 0) return {};
  const int cell = grid_->nearest(target, kNavSnapExtents, &goal);
  return grid_->path(a->cell, a->position, cell, goal, corners);
}

float GridCrowd::remaining_distance(int agent) const {
  const Agent* a = get(agent);
  if (!a || a->corners.empty()) return 0;
  return polyline_length(a->position, &a->corners.front().x, static_cast<int>(a->corners.size()));
}

// The step: velocities first, then the moves, kept apart, along the grid.
void GridCrowd::update(float dt) {
  std::vector<Vec3> moves(agents_.size());
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    Agent& a = agents_[i];
    if (!a.active || a.cell < 0) continue;
    follow(a, static_cast<int>(i), dt);
    moves[i] = a.position + a.velocity * dt;
  }
  keep_apart(moves);
  for (std::size_t i = 0; i < agents_.size(); ++i)
    if (agents_[i].active && agents_[i].cell >= 0) move(agents_[i], moves[i]);
}

void GridCrowd::follow(Agent& a, int index, float dt) {
  a.searching = false;
  Vec3 want(0.f);
  if (a.has_target && !a.failed && !a.corners.empty()) {
    while (a.corners.size() > 1 && dist2d(a.position, a.corners.front()) < kReach) a.corners.erase(a.corners.begin());
    if ((a.check_in -= dt) <= 0) {
      a.check_in = kLookEvery;
      auto clear = [&](const Vec3& p) { return !grid_->walk(a.cell, a.position, p).blocked; };
      if (a.corners.size() > 1 && clear(a.corners[1]))
        a.corners.erase(a.corners.begin());  // pushed ahead: a corner less
      else if (!clear(a.corners.front()))
        plan(a);  // pushed aside: the way again from here
    }
    if (!a.failed && !a.corners.empty()) {
      const Vec3 to = flat(a.corners.front() - a.position);
      const float left = glm::length(to);
      if (left > 1e-4f) {
        float speed = a.params.max_speed;
        // Easing over the last two radii, as the end nears.
        if (a.corners.size() == 1) speed *= std::min(1.f, left / (2.f * a.params.radius));
        want = to * (speed / left);
      }
    }
  }
  if (a.params.max_speed > 0) want = clamp_length(want + avoidance(a, index, want), a.params.max_speed);
  a.desired = want;
  a.velocity = flat(a.velocity) + clamp_length(want - flat(a.velocity), a.params.max_acceleration * dt);
}

// Away from agents close by, and round those ahead: an agent in the way is
// passed on the side it leaves free (on the right when it is dead ahead),
// so two agents meeting head on both step aside.
Vec3 GridCrowd::avoidance(const Agent& a, int index, const Vec3& want) const {
  const float speed = glm::length(want);
  const Vec3 ahead = speed > 1e-4f ? want / speed : Vec3(0.f);
  const Vec3 right(-ahead.z, 0, ahead.x);
  Vec3 push(0.f), side(0.f);
  int near = 0;
  for (std::size_t j = 0; j < agents_.size(); ++j) {
    const Agent& o = agents_[j];
    if (static_cast<int>(j) == index || !o.active || o.cell < 0) continue;
    const float reach = a.params.radius + o.params.radius;
    const Vec3 away = flat(a.position - o.position);
    const float d = glm::length(away);
    if (d < 1e-4f || d > kLookAhead * reach) continue;
    if (d < kSeparation * reach) {
      const float share = d / (kSeparation * reach);
      push += away * (kSeparationWeight * (1.f - share * share) / d);
      ++near;
    }
    const float front = -glm::dot(away, ahead), across = -glm::dot(away, right);
    if (front > 0 && std::abs(across) < reach) {
      const float turn = across > 0 ? -1.f : 1.f;
      side += right * (turn * speed * kSidestep * (1.f - d / (kLookAhead * reach)));
    }
  }
  return side + (near ? push / static_cast<float>(near) : Vec3(0.f));
}

void GridCrowd::keep_apart(std::vector<Vec3>& moves) const {
  for (int pass = 0; pass < kCollisionPasses; ++pass) {
    for (std::size_t i = 0; i < agents_.size(); ++i) {
      const Agent& a = agents_[i];
      if (!a.active || a.cell < 0) continue;
      for (std::size_t j = i + 1; j < agents_.size(); ++j) {
        const Agent& b = agents_[j];
        if (!b.active || b.cell < 0) continue;
        Vec3 apart = flat(moves[i] - moves[j]);
        const float d = glm::length(apart);
        const float overlap = a.params.radius + b.params.radius - d;
        if (overlap <= 0) continue;
        // Two agents on one spot part along a line of their own.
        if (d < 1e-4f) apart = Vec3(std::cos(float(i)), 0, std::sin(float(i)));
        const Vec3 half = glm::normalize(apart) * (overlap * 0.5f);
        moves[i] += half;
        moves[j] -= half;
      }
    }
  }
}

void GridCrowd::move(Agent& a, const Vec3& to) const {
  if (to.x == a.position.x && to.z == a.position.z) return;
  NavGrid::Walk w = grid_->walk(a.cell, a.position, to);
  Vec3 at = to;
  if (w.blocked) {
    // Up to the edge, then along it.
    at = short_of(a.position, to, w.t);
    Vec3 rest = to - at;
    (w.direction == 0 || w.direction == 2 ? rest.x : rest.z) = 0;
    const NavGrid::Walk slide = grid_->walk(w.cell, at, at + rest);
    at = slide.blocked ? short_of(at, at + rest, slide.t) : at + rest;
    w.cell = slide.cell;
  }
  a.cell = w.cell;
  a.position = Vec3(at.x, grid_->height_at(a.cell, at.x, at.z), at.z);
}

}  // namespace engine
