#pragma once
// The agents on a NavGrid. Each follows the corners of its path at up to
// its maximum speed, changing its velocity at up to its acceleration,
// easing over the last two radii before the end; agents keep apart (a push
// away from those near, a step aside round those in the way, and overlaps
// undone after the move), and every move
// goes along the grid's links, sliding along edges it meets. An agent pushed
// off the line to its next corner finds its way again.
#include <vector>

#include "engine/nav/detail/NavBackend.h"

namespace engine {

class NavGrid;

class GridCrowd {
 public:
  explicit GridCrowd(const NavGrid& grid) : grid_(&grid) {}

  int add(const Vec3& at, const NavAgentParams& params);
  void remove(int agent);
  void set_params(int agent, const NavAgentParams& params);
  bool request_target(int agent, const Vec3& target, Vec3& goal);
  void reset_target(int agent);
  void halt(int agent);
  void update(float dt);
  NavAgentState state(int agent) const;
  NavPath path_from(int agent, const Vec3& target, Vec3& goal, std::vector<Vec3>* corners) const;
  float remaining_distance(int agent) const;

 private:
  struct Agent {
    bool active = false;
    NavAgentParams params;
    int cell = -1;  // -1: not on the grid, it never moves
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    Vec3 desired{0.f};
    bool has_target = false;
    bool searching = false;
    bool failed = false;
    Vec3 goal{0.f};
    int goal_cell = -1;
    std::vector<Vec3> corners;  // still ahead, the path's end last
    float check_in = 0;         // seconds to the next look along the path
  };

  Agent* get(int agent);
  const Agent* get(int agent) const;
  void plan(Agent& a);
  void follow(Agent& a, int index, float dt);
  Vec3 avoidance(const Agent& a, int index, const Vec3& want) const;
  void keep_apart(std::vector<Vec3>& moves) const;
  void move(Agent& a, const Vec3& to) const;

  const NavGrid* grid_;
  std::vector<Agent> agents_;
  std::vector<int> free_;
};

}  // namespace engine
