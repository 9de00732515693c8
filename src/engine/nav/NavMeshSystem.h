#pragma once
// Navigation: the one owner of the Detour navigation mesh, its query object
// and the crowd that moves every NavMeshAgent.
//
// The mesh is built from the scene's static colliders (see NavGeometry.h):
// when a scene has loaded, on build_now(), and before the next agent update
// or query after request_rebuild() or once the set of walkable colliders has
// changed (a level made from a template after the scene loaded). Agents keep
// their paths across a rebuild.
//
// Every frame, after the update ticks: agents hand their settings to the
// crowd, the crowd steps by the scaled frame time (not at all at time scale
// 0), then agents move and turn their objects.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nav/NavBuildSettings.h"
#include "engine/scene/Handle.h"
#include "engine/scene/System.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace engine {

class NavMeshAgent;

class NavMeshSystem : public System {
 public:
  NavMeshSystem();
  ~NavMeshSystem() override;
  const char* name() const override { return "navigation"; }
  int order() const override { return 20; }  // after animation

  void after_update() override;
  void scene_unloading() override;
  void scene_loaded() override;

  // Builds the mesh from the colliders now. False when there is no mesh
  // afterwards: no walkable ground, or a failed build (logged).
  bool build_now();
  // The next agent update or query rebuilds first.
  void request_rebuild() { rebuild_requested_ = true; }
  // Rebuilds when asked to or when the walkable colliders changed. Scans the
  // scene at most once a frame unless objects were created since.
  void ensure_current();

  bool has_mesh() const { return query_ != nullptr; }
  int polygon_count() const { return polygons_; }
  std::size_t agent_count() const { return agents_.size(); }
  const NavBuildSettings& settings() const { return settings_; }
  // Used from the next build on.
  void set_settings(const NavBuildSettings& s) { settings_ = s; }

  // The Detour objects (null without a mesh), for agents, queries and benchmarks.
  dtNavMesh* nav_mesh() const { return mesh_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }
  dtCrowd* crowd() const { return crowd_.get(); }

  // The running world's navigation.
  static NavMeshSystem* current();

 private:
  friend class NavMeshAgent;
  struct FreeMesh {
    void operator()(dtNavMesh* p) const;
  };
  struct FreeQuery {
    void operator()(dtNavMeshQuery* p) const;
  };
  struct FreeCrowd {
    void operator()(dtCrowd* p) const;
  };

  void add_agent(NavMeshAgent& agent);
  void remove_agent(NavMeshAgent& agent);
  void join(NavMeshAgent& agent);
  void make_crowd(int capacity);
  void clear_mesh();

  std::unique_ptr<dtNavMesh, FreeMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query_;
  std::unique_ptr<dtCrowd, FreeCrowd> crowd_;
  int crowd_capacity_ = 64;  // doubles when full
  int polygons_ = 0;
  NavBuildSettings settings_;
  std::vector<NavMeshAgent*> agents_;  // enabled agents, in the crowd or waiting for a mesh
  std::vector<Handle> walkable_;       // the walkable colliders of the last build
  bool rebuild_requested_ = false;
  std::int64_t scanned_frame_ = -1;
  std::uint32_t scanned_handles_ = 0;
};

}  // namespace engine
