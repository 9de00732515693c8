#include "engine/nav/NavMeshSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/base/DataNode.h"
#include "engine/base/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavInternal.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(NavMeshSystem);

namespace {

// The crowd looks for the mesh this far around an agent (twice sideways, 1.5
// times up and down) and sizes its neighbour grid by it; larger agents work,
// they only search a smaller box.
constexpr float kCrowdAgentRadius = 2.f;

[[maybe_unused]] const bool settings_registered = [] {
  SceneManager::register_settings("navigation", [](const DataNode* section) {
    if (NavMeshSystem* s = NavMeshSystem::current())
      s->set_settings(section ? NavBuildSettings::decode(*section) : NavBuildSettings{});
  });
  return true;
}();

}  // namespace

void NavMeshSystem::FreeMesh::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void NavMeshSystem::FreeQuery::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void NavMeshSystem::FreeCrowd::operator()(dtCrowd* p) const { dtFreeCrowd(p); }

NavMeshSystem::NavMeshSystem() = default;

// Agents outliving the system (the world's objects go after its systems)
// never call it again: they only hear from it through hooks.
NavMeshSystem::~NavMeshSystem() = default;

NavMeshSystem* NavMeshSystem::current() { return world().system<NavMeshSystem>(); }

void NavMeshSystem::scene_loaded() { build_now(); }

void NavMeshSystem::scene_unloading() {
  clear_mesh();
  walkable_.clear();
}

bool NavMeshSystem::build_now() {
  auto started = std::chrono::steady_clock::now();
  rebuild_requested_ = false;
  scanned_frame_ = time().frame_count();
  scanned_handles_ = handles::live_count();
  NavGeometry geometry = NavGeometry::collect(world(), settings_.agent_height);
  walkable_ = geometry.walkable;
  clear_mesh();  // agents wait outside the crowd, their paths kept for the new mesh

  auto drop_paths = [&] {
    for (NavMeshAgent* a : agents_) a->has_path_ = false;
    return false;
  };
  if (!geometry.has_ground()) return drop_paths();
#ifdef FARSHOT_NO_NAVMESH_LIBRARY
  // A build without Recast/Detour (the browser's, see docs/web.md) has no
  // mesh: agents hold still and path queries answer false.
  static bool told = false;
  if (!told) log::warning("navigation meshes are not part of this build: navigation agents stay where they are");
  told = true;
  return drop_paths();
#endif
  const std::uint64_t key = NavMeshCache::key(geometry, settings_);
  NavMeshBuilder::Result built = NavMeshCache::load(key);
  const bool baked = static_cast<bool>(built.tile);
  if (!baked) built = NavMeshBuilder::build(geometry, settings_);
  if (built.tile && !baked && NavMeshCache::writing()) NavMeshCache::store(key, built.tile, built.polygons);
  if (!built.tile) {
    log::error("navigation mesh not built: " + built.error);
    return drop_paths();
  }
  mesh_.reset(dtAllocNavMesh());
  if (!mesh_ || dtStatusFailed(mesh_->init(built.tile.data(), built.tile.size(), DT_TILE_FREE_DATA))) {
    log::error("navigation mesh not built: Detour refused the tile");
    clear_mesh();
    return drop_paths();
  }
  built.tile.release();  // the mesh frees it
  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), nav_detail::kQueryNodes))) {
    log::error("navigation mesh not built: no memory for its query object");
    clear_mesh();
    return drop_paths();
  }
  polygons_ = built.polygons;
  make_crowd(crowd_capacity_);
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  log::info("navigation mesh: " + std::to_string(polygons_) + " polygons from " +
            std::to_string(geometry.triangle_count()) + " triangles in " + std::to_string(static_cast<int>(ms)) +
            (baked ? " ms (made at build time)" : " ms"));
  return true;
}

void NavMeshSystem::ensure_current() {
  if (rebuild_requested_) {
    build_now();
    return;
  }
  // Within a frame objects are only added (removals wait for its end), so an
  // unchanged handle count means nothing new since this frame's scan.
  const std::int64_t frame = time().frame_count();
  const std::uint32_t live = handles::live_count();
  if (frame == scanned_frame_ && live == scanned_handles_) return;
  scanned_frame_ = frame;
  scanned_handles_ = live;
  if (NavGeometry::walkable_colliders(world()) != walkable_) build_now();
}

void NavMeshSystem::clear_mesh() {
  for (NavMeshAgent* a : agents_) a->leave();
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  polygons_ = 0;
}

void NavMeshSystem::make_crowd(int capacity) {
  for (NavMeshAgent* a : agents_) a->leave();
  crowd_.reset();
  capacity = std::max(capacity, static_cast<int>(agents_.size()) * 2);
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(capacity, kCrowdAgentRadius, mesh_.get())) {
    log::error("navigation: no memory for a crowd of " + std::to_string(capacity) + " agents");
    crowd_.reset();
    return;
  }
  crowd_capacity_ = capacity;
  // Steering samples 5 directions on 2 rings, refined twice: smooth enough
  // around other soldiers at a fraction of the cost of the crowd's default.
  dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 2;
  crowd_->setObstacleAvoidanceParams(0, &avoid);
  for (NavMeshAgent* a : agents_) a->join(*crowd_);
}

void NavMeshSystem::add_agent(NavMeshAgent& agent) {
  agents_.push_back(&agent);
  join(agent);
}

void NavMeshSystem::remove_agent(NavMeshAgent& agent) {
  agent.leave();
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

void NavMeshSystem::join(NavMeshAgent& agent) {
  if (!crowd_ || agent.join(*crowd_)) return;
  make_crowd(crowd_capacity_ * 2);  // full: a larger crowd takes everyone again
}

void NavMeshSystem::after_update() {
  if (agents_.empty()) return;
  ensure_current();
  if (!crowd_) return;
  const float dt = time().delta_time();
  if (dt <= 0) return;  // time scale 0: nothing moves, path searches wait as well
  for (NavMeshAgent* a : agents_) a->prepare_step();
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* a : agents_) a->finish_step(dt);
}

}  // namespace engine
