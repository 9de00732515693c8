#pragma once
// What the navigation system asks of the code that does the walking: a
// walkable surface made from the scene's geometry, questions about it, and a
// crowd of agents moving on it. Two implementations: Recast/Detour
// (DetourBackend, the desktop's) and a walkable grid of our own
// (GridBackend: builds without Detour, such as the browser's, use it; the
// desktop can too, and its tests run on both).
//
// Points snap to the surface within kNavSnapExtents (half sizes of a box)
// unless a query says otherwise. Agents are numbered by the crowd; a number
// stays valid until the agent is removed or the crowd is made again.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class NavGeometry;
struct NavBuildSettings;
namespace nav {
struct NavHit;
}

enum class NavBackendKind { detour, grid };

// A point this close to the surface counts as on it.
inline constexpr Vec3 kNavSnapExtents{2.f, 3.f, 2.f};

struct NavPath {
  bool found = false;     // some path exists
  bool complete = false;  // it reaches the target
};

struct NavAgentParams {
  float radius = 0.5f;
  float height = 2.f;
  float max_acceleration = 8.f;
  float max_speed = 0.f;
  bool operator==(const NavAgentParams&) const = default;
};

// One agent as its last step left it.
struct NavAgentState {
  Vec3 position{0.f};
  Vec3 velocity{0.f};
  bool walking = false;    // it stands on the surface (else it never moves)
  bool searching = false;  // a target was asked for and the crowd has not taken it up yet
  bool lost = false;       // no target, or the way to it failed
  // The next corners of its path (x, y, z each); with end_in_sight the last
  // of them is the path's end.
  const float* corners = nullptr;
  int corner_count = 0;
  bool end_in_sight = false;
};

class NavBackend {
 public:
  virtual ~NavBackend() = default;
  static std::unique_ptr<NavBackend> make(NavBackendKind kind);

  // The surface from these triangles; false, with the reason in `error`,
  // when none came of them. Drops any earlier surface and crowd.
  virtual bool build(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error) = 0;
  // Forgets the surface and the crowd.
  virtual void clear() = 0;
  // Polygons (Detour) or cells (the grid) of the surface.
  virtual int polygon_count() const = 0;
  // For the log: what was built, e.g. "229 polygons".
  virtual std::string describe() const = 0;

  // The surface point nearest `p` within the box of these half sizes.
  virtual bool nearest(const Vec3& p, const Vec3& half_extents, Vec3& on_surface) const = 0;
  // The shortest walk between the surface points nearest `from` and `to`
  // (see nav::calculate_path).
  virtual NavPath path(const Vec3& from, const Vec3& to, std::vector<Vec3>* corners) const = 0;
  // See nav::raycast.
  virtual bool raycast(const Vec3& from, const Vec3& to, nav::NavHit& hit) const = 0;

  // A new crowd for this many agents (the grid has no limit); the agents
  // there were are gone. False when there is no memory for it.
  virtual bool make_crowd(int capacity) = 0;
  // An agent at `at` (placed on the surface when near it); -1 when the crowd is full.
  virtual int add_agent(const Vec3& at, const NavAgentParams& params) = 0;
  virtual void remove_agent(int agent) = 0;
  virtual void set_params(int agent, const NavAgentParams& params) = 0;
  // Heads for the surface point nearest `target` (put in `goal`); false when none is near.
  virtual bool request_target(int agent, const Vec3& target, Vec3& goal) = 0;
  virtual void reset_target(int agent) = 0;
  // Its velocity to zero at once.
  virtual void halt(int agent) = 0;
  virtual void update(float dt) = 0;
  virtual NavAgentState agent(int agent) const = 0;
  // From where the agent stands to the surface point nearest `target` (put in `goal`).
  virtual NavPath agent_path(int agent, const Vec3& target, Vec3& goal, std::vector<Vec3>* corners) const = 0;
  // Along its path to `destination`, the whole way.
  virtual float remaining_distance(int agent, const Vec3& destination) const = 0;
};

// Length of a polyline that starts at `from` and goes through `count` corners.
float polyline_length(const Vec3& from, const float* corners, int count);

}  // namespace engine
