#pragma once
// Navigation: the one owner of the walkable surface, its queries and the
// crowd that moves every NavMeshAgent, on one of two backends
// (NavBackend.h): Recast/Detour where the build has it, else the walkable
// grid. $FARSHOT_NAVIGATION ("detour" or "grid") or set_backend_kind()
// chooses on the desktop, from the next build on.
//
// The surface is built from the scene's static colliders (see NavGeometry.h):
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
#include "engine/nav/detail/NavBackend.h"
#include "engine/scene/Handle.h"
#include "engine/scene/System.h"

#ifndef FARSHOT_NO_DETOUR
class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
#endif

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

  bool has_mesh() const { return built_; }
  int polygon_count() const { return polygons_; }
  std::size_t agent_count() const { return agents_.size(); }
  const NavBuildSettings& settings() const { return settings_; }
  // Used from the next build on.
  void set_settings(const NavBuildSettings& s) { settings_ = s; }

  // The backend builds use from now on (the grid where Detour is not built in).
  static void set_backend_kind(NavBackendKind kind);
  static NavBackendKind backend_kind();
  // The backend of the current surface (null before the first build).
  const NavBackend* backend() const { return backend_.get(); }

#ifndef FARSHOT_NO_DETOUR
  // The Detour objects (null without a Detour mesh), for benchmarks.
  dtNavMesh* nav_mesh() const;
  dtNavMeshQuery* query() const;
  dtCrowd* crowd() const;
#endif

  // The running world's navigation.
  static NavMeshSystem* current();

 private:
  friend class NavMeshAgent;

  void add_agent(NavMeshAgent& agent);
  void remove_agent(NavMeshAgent& agent);
  void join(NavMeshAgent& agent);
  void make_crowd(int capacity);
  void clear_mesh();

  std::unique_ptr<NavBackend> backend_;
  NavBackendKind kind_ = NavBackendKind::grid;  // of backend_
  bool built_ = false;
  bool has_crowd_ = false;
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
