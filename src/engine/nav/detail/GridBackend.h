/*
 * Declares the navigation backend that holds its walkable surface as a grid and its agents in a
 * GridCrowd. build() comes first, since make_crowd() refuses an empty grid, and clear() or a new
 * build() discards the crowd with the grid.
 */
#pragma once
// Navigation on a walkable grid of our own (NavGrid, built by
// NavGridBuilder, walked by GridCrowd): no library needed, so builds
// without Recast/Detour navigate all the same.
#include <memory>

#include "engine/nav/detail/GridCrowd.h"
#include "engine/nav/detail/NavBackend.h"
#include "engine/nav/detail/NavGrid.h"

namespace engine {

class GridBackend : public NavBackend {
 public:
  bool build(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error) override;
  void clear() override;
  // Walkable cells stand in for polygons here.
  int polygon_count() const override { return static_cast<int>(grid_.cells.size()); }
  std::string describe() const override;

  bool nearest(const Vec3& p, const Vec3& half_extents, Vec3& on_surface) const override;
  NavPath path(const Vec3& from, const Vec3& to, std::vector<Vec3>* corners) const override;
  bool raycast(const Vec3& from, const Vec3& to, nav::NavHit& hit) const override;

  bool make_crowd(int capacity) override;
  int add_agent(const Vec3& at, const NavAgentParams& params) override;
  void remove_agent(int agent) override;
  void set_params(int agent, const NavAgentParams& params) override;
  bool request_target(int agent, const Vec3& target, Vec3& goal) override;
  void reset_target(int agent) override;
  void halt(int agent) override;
  void update(float dt) override;
  NavAgentState agent(int agent) const override;
  NavPath agent_path(int agent, const Vec3& target, Vec3& goal, std::vector<Vec3>* corners) const override;
  float remaining_distance(int agent, const Vec3& destination) const override;

  const NavGrid& grid() const { return grid_; }

 private:
  // The crowd keeps a pointer to this grid. Declared first, it is destroyed last and so outlives
  // the crowd; moving it elsewhere would leave that pointer behind.
  NavGrid grid_;
  std::unique_ptr<GridCrowd> crowd_;
};

}  // namespace engine
