/*
 * Declares a navigation backend that owns a Detour mesh, a query object on it and, if asked for, a
 * crowd. build() must succeed before make_crowd() can, and the agent methods work on that crowd.
 * Both clear() and a new build() drop all three objects, and agent indices lose their meaning with
 * them.
 */
#pragma once
// Navigation on Recast/Detour: one navigation mesh tile built by Recast
// (NavMeshBuilder) or made at build time (NavMeshCache), Detour's queries
// on it, and DetourCrowd steering the agents.
#include <memory>

#include "engine/nav/detail/NavBackend.h"

// Forward declarations suffice for pointers and keep the Detour headers away from whoever includes
// this one.
class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace engine {

class DetourBackend : public NavBackend {
 public:
  DetourBackend();
  ~DetourBackend() override;

  bool build(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error) override;
  void clear() override;
  int polygon_count() const override { return polygons_; }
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

  // The Detour objects (null without a mesh), for benchmarks.
  dtNavMesh* nav_mesh() const { return mesh_.get(); }
  // Ownership stays here: the pointer is good until the next build() or clear().
  dtNavMeshQuery* query() const { return query_.get(); }
  dtCrowd* crowd() const { return crowd_.get(); }

 private:
  // The deleters are only declared here, as their bodies need Detour's free functions.
  struct FreeMesh {
    void operator()(dtNavMesh* p) const;
  };
  struct FreeQuery {
    void operator()(dtNavMeshQuery* p) const;
  };
  struct FreeCrowd {
    void operator()(dtCrowd* p) const;
  };

  // Members are destroyed in reverse order, so the crowd and the query go before the mesh they
  // point to.
  std::unique_ptr<dtNavMesh, FreeMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query_;
  std::unique_ptr<dtCrowd, FreeCrowd> crowd_;
  int polygons_ = 0;
  // Set when the last build() got its tile from NavMeshCache; describe() mentions it.
  bool baked_ = false;
};

}  // namespace engine
