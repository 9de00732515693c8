/*
 * Owns the navigation surface and the list of enabled agents, and keeps the two in step.
 * build_now() gathers geometry, takes all agents out of the crowd, builds through the backend and
 * lets them join a fresh crowd. ensure_current() decides whether such a build is due, by request
 * or by a changed set of walkable colliders. after_update() runs that check and then moves the
 * agents in three passes. Agents hold a raw pointer to the backend while in the crowd, so they
 * must leave before it is cleared or replaced.
 */
#include "engine/nav/NavMeshSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DataNode.h"
#include "engine/base/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#ifndef FARSHOT_NO_DETOUR
#include "engine/nav/detail/DetourBackend.h"
#endif

namespace engine {

FARSHOT_REGISTER_SYSTEM(NavMeshSystem);

namespace {

// A scene without the section gets the defaults, so settings of an earlier scene do not carry
// over.
[[maybe_unused]] const bool settings_registered = [] {
  SceneManager::register_settings("navigation", [](const DataNode* section) {
    if (NavMeshSystem* s = NavMeshSystem::current())
      s->set_settings(section ? NavBuildSettings::decode(*section) : NavBuildSettings{});
  });
  return true;
}();

NavBackendKind default_kind() {
#ifdef FARSHOT_NO_DETOUR
  return NavBackendKind::grid;
#else
  const char* chosen = std::getenv("FARSHOT_NAVIGATION");
  // An empty variable counts as unset.
  if (!chosen || !*chosen || std::string_view(chosen) == "detour") return NavBackendKind::detour;
  if (std::string_view(chosen) == "grid") return NavBackendKind::grid;
  log::warning(std::string("FARSHOT_NAVIGATION is \"") + chosen + "\": expected \"detour\" or \"grid\"; using detour");
  return NavBackendKind::detour;
#endif
}

// Empty until set_backend_kind() or the first backend_kind(); after that the environment is not
// read again.
std::optional<NavBackendKind>& chosen_kind() {
  static std::optional<NavBackendKind> kind;
  return kind;
}

}  // namespace

void NavMeshSystem::set_backend_kind(NavBackendKind kind) {
#ifdef FARSHOT_NO_DETOUR
  kind = NavBackendKind::grid;
#endif
  chosen_kind() = kind;
}

NavBackendKind NavMeshSystem::backend_kind() {
  if (!chosen_kind()) chosen_kind() = default_kind();
  return *chosen_kind();
}

NavMeshSystem::NavMeshSystem() = default;

// Agents outliving the system (the world's objects go after its systems)
// never call it again: they only hear from it through hooks.
NavMeshSystem::~NavMeshSystem() = default;

NavMeshSystem* NavMeshSystem::current() { return world().system<NavMeshSystem>(); }

#ifndef FARSHOT_NO_DETOUR
dtNavMesh* NavMeshSystem::nav_mesh() const {
  // The cast gives null for the grid backend and also before the first build, when backend_ is
  // null.
  auto* d = dynamic_cast<const DetourBackend*>(backend_.get());
  return d ? d->nav_mesh() : nullptr;
}
dtNavMeshQuery* NavMeshSystem::query() const {
  auto* d = dynamic_cast<const DetourBackend*>(backend_.get());
  return d ? d->query() : nullptr;
}
dtCrowd* NavMeshSystem::crowd() const {
  auto* d = dynamic_cast<const DetourBackend*>(backend_.get());
  return d ? d->crowd() : nullptr;
}
#endif

void NavMeshSystem::scene_loaded() { build_now(); }

void NavMeshSystem::scene_unloading() {
  clear_mesh();
  // With the list empty, walkable ground found by a later scan counts as a change and triggers a
  // build.
  walkable_.clear();
}

bool NavMeshSystem::build_now() {
  auto started = std::chrono::steady_clock::now();
  // The request, the scan marks and walkable_ are updated whether or not the build succeeds, so a
  // failed build is not retried every frame, only on a new request or a changed set of colliders.
  rebuild_requested_ = false;
  scanned_frame_ = time().frame_count();
  scanned_handles_ = handles::live_count();
  NavGeometry geometry = NavGeometry::collect(world(), settings_.agent_height);
  walkable_ = geometry.walkable;
  clear_mesh();  // agents wait outside the crowd, their paths kept for the new surface

  auto drop_paths = [&] {
    // Only the path goes; the destination stays, so remaining_distance() falls back to the
    // straight line.
    for (NavMeshAgent* a : agents_) a->has_path_ = false;
    return false;
  };
  if (!geometry.has_ground()) return drop_paths();
  // A newly chosen kind takes effect here, after clear_mesh() has made the agents let go of the
  // old backend.
  if (!backend_ || kind_ != backend_kind()) {
    kind_ = backend_kind();
    backend_ = NavBackend::make(kind_);
  }
  std::string error;
  if (!backend_->build(geometry, settings_, error)) {
    log::error("navigation mesh not built: " + error);
    // Drops whatever the failed build left in the backend.
    clear_mesh();
    return drop_paths();
  }
  built_ = true;
  polygons_ = backend_->polygon_count();
  make_crowd(crowd_capacity_);
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  log::info("navigation mesh: " + backend_->describe() + " from " + std::to_string(geometry.triangle_count()) +
            " triangles in " + std::to_string(static_cast<int>(ms)) + " ms");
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
  // Both lists are sorted by handle, so plain comparison works. Only the set of walkable colliders
  // counts: a new obstacle, or ground that moved but kept its handle, needs request_rebuild().
  if (NavGeometry::walkable_colliders(world()) != walkable_) build_now();
}

void NavMeshSystem::clear_mesh() {
  for (NavMeshAgent* a : agents_) a->leave();
  if (backend_) backend_->clear();
  built_ = has_crowd_ = false;
  polygons_ = 0;
}

void NavMeshSystem::make_crowd(int capacity) {
  // Agents' indices belong to the old crowd, so everyone leaves before it is replaced.
  for (NavMeshAgent* a : agents_) a->leave();
  // Leaves room for twice the present agents. When a crowd of 64 refuses the 65th agent, join()
  // asks for 128 and this raises it to 130.
  capacity = std::max(capacity, static_cast<int>(agents_.size()) * 2);
  has_crowd_ = backend_->make_crowd(capacity);
  if (!has_crowd_) {
    log::error("navigation: no memory for a crowd of " + std::to_string(capacity) + " agents");
    // The mesh itself stays: has_mesh() is still true, while the agents wait outside until a crowd
    // can be made.
    return;
  }
  crowd_capacity_ = capacity;
  for (NavMeshAgent* a : agents_) a->join(*backend_);
}

void NavMeshSystem::add_agent(NavMeshAgent& agent) {
  // Listed before joining, so that a crowd remade by join() includes this agent.
  agents_.push_back(&agent);
  join(agent);
}

void NavMeshSystem::remove_agent(NavMeshAgent& agent) {
  agent.leave();
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

void NavMeshSystem::join(NavMeshAgent& agent) {
  // Without a crowd the agent just waits in agents_; make_crowd() picks it up.
  if (!has_crowd_ || agent.join(*backend_)) return;
  make_crowd(crowd_capacity_ * 2);  // full: a larger crowd takes everyone again
}

void NavMeshSystem::after_update() {
  // With no agents a pending rebuild waits for the next caller of ensure_current().
  if (agents_.empty()) return;
  ensure_current();
  if (!has_crowd_) return;
  const float dt = time().delta_time();
  if (dt <= 0) return;  // time scale 0: nothing moves, path searches wait as well
  // Separate passes: every agent's settings are in before the crowd steps, and objects move only
  // after it. prepare_step() may rejoin the crowd, but that leaves agents_ itself unchanged during
  // the loop.
  for (NavMeshAgent* a : agents_) a->prepare_step();
  backend_->update(dt);
  for (NavMeshAgent* a : agents_) a->finish_step(dt);
}

}  // namespace engine
