/*
 * Answers navigation queries from a grid of walkable cells. build() fills grid_, and make_crowd()
 * sets a GridCrowd on it to move the agents. Queries snap their points to a cell first, with a
 * negative cell index meaning none in reach. The agent methods forward to the crowd and give
 * neutral results such as -1, false or an empty state until there is one.
 */
#include "engine/nav/detail/GridBackend.h"

#include "engine/nav/NavQueries.h"
#include "engine/nav/detail/NavGridBuilder.h"

namespace engine {

bool GridBackend::build(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error) {
  clear();
  return NavGridBuilder::build(geometry, settings, grid_, error);
}

void GridBackend::clear() {
  // The crowd walks on grid_, so it goes before the grid is emptied.
  crowd_.reset();
  grid_ = NavGrid();
}

std::string GridBackend::describe() const {
  return std::to_string(grid_.cells.size()) + " walkable cells of a " + std::to_string(grid_.width) + " x " +
         std::to_string(grid_.depth) + " grid";
}

bool GridBackend::nearest(const Vec3& p, const Vec3& half_extents, Vec3& on_surface) const {
  return grid_.nearest(p, half_extents, &on_surface) >= 0;
}

NavPath GridBackend::path(const Vec3& from, const Vec3& to, std::vector<Vec3>* corners) const {
  if (corners) corners->clear();
  Vec3 a, b;
  const int start = grid_.nearest(from, kNavSnapExtents, &a);
  const int end = grid_.nearest(to, kNavSnapExtents, &b);
  return grid_.path(start, a, end, b, corners);
}

// Straight along the ground plane; the height comes from the last cell reached.
bool GridBackend::raycast(const Vec3& from, const Vec3& to, nav::NavHit& hit) const {
  Vec3 start;
  const int cell = grid_.nearest(from, kNavSnapExtents, &start);
  if (cell < 0) return false;
  const NavGrid::Walk w = grid_.walk(cell, start, to);
  Vec3 end = w.blocked ? start + (to - start) * w.t : to;
  end.y = grid_.height_at(w.cell, end.x, end.z);
  hit.position = end;
  // A walk toward +x (direction 2) that is stopped gets the normal (-1, 0, 0); one toward +z
  // (direction 1) gets (0, 0, -1). An unblocked walk keeps the zero normal.
  hit.normal = Vec3(0.f);
  // The edge faces back the way the walk came (directions -x, +z, +x, -z).
  if (w.blocked) hit.normal[w.direction % 2 == 0 ? 0 : 2] = (w.direction == 0 || w.direction == 3) ? 1.f : -1.f;
  hit.distance = glm::length(Vec2(end.x - start.x, end.z - start.z));
  hit.hit = w.blocked;
  return w.blocked;
}

// The capacity is ignored because GridCrowd's agent list grows as needed. A second call replaces
// the crowd, and its agents are lost.
bool GridBackend::make_crowd(int) {
  if (grid_.empty()) return false;
  crowd_ = std::make_unique<GridCrowd>(grid_);
  return true;
}

int GridBackend::add_agent(const Vec3& at, const NavAgentParams& params) {
  return crowd_ ? crowd_->add(at, params) : -1;
}
void GridBackend::remove_agent(int agent) {
  if (crowd_) crowd_->remove(agent);
}
void GridBackend::set_params(int agent, const NavAgentParams& params) {
  if (crowd_) crowd_->set_params(agent, params);
}
bool GridBackend::request_target(int agent, const Vec3& target, Vec3& goal) {
  return crowd_ && crowd_->request_target(agent, target, goal);
}
void GridBackend::reset_target(int agent) {
  if (crowd_) crowd_->reset_target(agent);
}
void GridBackend::halt(int agent) {
  if (crowd_) crowd_->halt(agent);
}
void GridBackend::update(float dt) {
  if (crowd_) crowd_->update(dt);
}
NavAgentState GridBackend::agent(int agent) const { return crowd_ ? crowd_->state(agent) : NavAgentState{}; }
NavPath GridBackend::agent_path(int agent, const Vec3& target, Vec3& goal, std::vector<Vec3>* corners) const {
  // Cleared here as well, since without a crowd path_from() is never reached.
  if (corners) corners->clear();
  return crowd_ ? crowd_->path_from(agent, target, goal, corners) : NavPath{};
}
// The destination is not needed: the crowd measures along the corners it stored for the agent, and
// gives 0 when none are left.
float GridBackend::remaining_distance(int agent, const Vec3&) const {
  return crowd_ ? crowd_->remaining_distance(agent) : 0.f;
}

}  // namespace engine
