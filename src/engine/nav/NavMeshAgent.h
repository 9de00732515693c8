#pragma once
// Walks its object along the navigation mesh to a destination, steering
// around other agents (the navigation backend's crowd does the steering).
//
// The agent joins the crowd when it is enabled and a mesh exists, or as soon
// as one is built, at its object's position. From then on it moves the
// object; an object moved by other code takes the agent along at the next
// step, path kept (warp() instead snaps to the mesh and drops the path).
// Disabling the agent takes it out of the crowd and drops its path.
//
// Each frame (after the update ticks) it moves by the scaled frame time and
// turns toward its motion at angular_speed. It arrives within
// stopping_distance (plus 5 cm) of its destination: the path ends, the
// destination stays. With auto_braking it slows down at `acceleration` to
// stop there; either way the crowd eases the last two radii before the end.
#include <vector>

#include "engine/base/Math.h"
#include "engine/nav/detail/NavBackend.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {

class NavMeshSystem;

class NavMeshAgent : public Component {
  FARSHOT_COMPONENT(NavMeshAgent, Component)
 public:
  float speed = 3.5f;             // units per second
  float angular_speed = 120.f;    // degrees per second
  float acceleration = 8.f;       // units per second squared
  float stopping_distance = 0.f;  // arrives this far from the destination
  float radius = 0.5f;            // for steering around other agents
  float height = 2.f;
  bool auto_braking = true;
  bool update_rotation = true;  // turns its object toward its motion
  bool is_stopped = false;      // holds still and keeps its path

  // Heads for the mesh point nearest `target`. False when there is no
  // complete path to it (no mesh, agent or target off the mesh, target cut
  // off); the agent then has no path and stays where it is.
  bool set_destination(const Vec3& target);
  // Where it is heading (or arrived): the point on the mesh.
  const Vec3& destination() const { return destination_; }
  // From a successful set_destination until arrival, reset or warp; also while stopped.
  bool has_path() const { return has_path_; }
  // The crowd is still working out the path (until the next frame step).
  bool path_pending() const;
  // Drops the path and the destination; the agent stops where it is.
  void reset_path();
  void stop() { is_stopped = true; }
  void resume() { is_stopped = false; }
  // Moves the object to the mesh point nearest `position` (to `position`
  // itself when no mesh is near) and drops the path. True when the agent
  // stands on the mesh afterwards.
  bool warp(const Vec3& position);
  // Along the path while there is one; the straight distance to the
  // destination after arriving; 0 with no destination.
  float remaining_distance() const;
  Vec3 velocity() const;
  bool is_on_nav_mesh() const;
  // The path from here to `target`, without following it (as nav::calculate_path).
  bool calculate_path(const Vec3& target, std::vector<Vec3>& corners) const;

  void on_enable() override;
  void on_disable() override;

 private:
  friend class NavMeshSystem;
  // Called by the system.
  bool join(NavBackend& crowd);  // false when the crowd is full
  void leave();
  void prepare_step();  // settings and speed limit into the crowd
  void finish_step(float dt);

  // What the crowd says of it; not walking while it is outside the crowd.
  NavAgentState state() const;
  NavAgentParams params(float max_speed) const;
  void halt();
  void end_path();
  // The rotation toward its motion after this step; false when it keeps its heading.
  bool heading(const NavAgentState& agent, float dt, Quat& out) const;

  NavMeshSystem* system_ = nullptr;  // while enabled
  NavBackend* crowd_ = nullptr;      // while in the crowd
  int index_ = -1;
  NavAgentParams sent_;  // what the crowd last heard of its settings
  Vec3 destination_{0.f};
  bool has_destination_ = false;
  bool has_path_ = false;
  Vec3 placed_{0.f};  // where it last put its object
};

}  // namespace engine
