// 50 agents crossing a field of obstacles back and forth: the engine's
// agents, stepped by the navigation system, beside a bare dtCrowd::update of
// the same agents on the same mesh in the same run (target 1.2x the bare
// crowd), and the same walk on the walkable grid (target 1.5x the engine's
// Detour agents). Then the grid's build and a long path on a battlefield's
// floor. Prints the ratios of the medians. On a busy machine
// --benchmark_enable_random_interleaving=true steadies the ratios.
#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/detail/GridBackend.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

constexpr int kAgents = 50;
constexpr float kStep = 1.f / 60.f;

void box(const engine::Vec3& center, const engine::Vec3& size, bool walkable) {
  auto* o = engine::create_object("box");
  o->set_position(center);
  auto* c = o->add<engine::BoxCollider>();
  c->size = size;
  c->walkable = walkable;
}

// Two ends of agent i's beat across the field.
engine::Vec3 end_of(int i, int side) {
  float z = -20.f + 40.f * static_cast<float>(i) / kAgents;
  return engine::Vec3(side ? 22.f : -22.f, 0, z);
}

// Both turn an agent round once it is this close to its end of the beat, so
// that they walk the same timeline (checked every 30 steps).
bool near(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)) < 1.f;
}

engine::NavMeshSystem& field(engine::NavBackendKind kind = engine::NavBackendKind::detour) {
  engine::reset_world();
  engine::NavMeshSystem::set_backend_kind(kind);
  box(engine::Vec3(0, -0.5f, 0), engine::Vec3(50, 1, 50), true);
  for (int x = -2; x <= 2; ++x)
    for (int z = -2; z <= 2; ++z) box(engine::Vec3(x * 8.f, 1.5f, z * 8.f + 2), engine::Vec3(2, 3, 3), false);
  auto& nav = *engine::NavMeshSystem::current();
  nav.build_now();
  return nav;
}

void walk_agents(benchmark::State& state, engine::NavBackendKind kind) {
  auto& nav = field(kind);
  std::vector<engine::NavMeshAgent*> agents;
  std::vector<int> side(kAgents, 1);
  for (int i = 0; i < kAgents; ++i) {
    auto* o = engine::create_object("agent");
    o->set_position(end_of(i, 0));
    agents.push_back(o->add<engine::NavMeshAgent>());
    agents.back()->set_destination(end_of(i, 1));
  }
  int k = 0, turns = 0;
  for (auto _ : state) {
    // A new 1/60 s frame each step, so the once-a-frame scan for new ground is counted too.
    engine::time().begin_frame(kStep);
    nav.after_update();
    if (++k % 30) continue;
    for (int i = 0; i < kAgents; ++i) {
      if (agents[i]->has_path() && !near(agents[i]->object().position(), agents[i]->destination())) continue;
      agents[i]->set_destination(end_of(i, side[i] ^= 1));
      ++turns;
    }
  }
  // Turns per 1000 steps: both benchmarks should walk alike.
  state.counters["turns"] = 1000.0 * turns / std::max(k, 1);
  state.counters["us_per_agent"] =
      benchmark::Counter(kAgents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  engine::reset_world();
  engine::NavMeshSystem::set_backend_kind(engine::NavBackendKind::detour);
}

void BM_engine_agents(benchmark::State& state) { walk_agents(state, engine::NavBackendKind::detour); }
void BM_grid_agents(benchmark::State& state) { walk_agents(state, engine::NavBackendKind::grid); }

// A battlefield's floor (170 m square) with a yard of obstacles on it.
void battlefield_floor() {
  engine::reset_world();
  box(engine::Vec3(0, -0.5f, 20), engine::Vec3(170, 1, 170), true);
  for (int x = -4; x <= 4; ++x)
    for (int z = -4; z <= 4; ++z) box(engine::Vec3(x * 14.f, 1.5f, z * 14.f + 30), engine::Vec3(3, 3, 5), false);
}

void BM_grid_build(benchmark::State& state) {
  battlefield_floor();
  engine::NavGeometry geometry = engine::NavGeometry::collect(engine::world(), 2.f);
  for (auto _ : state) {
    engine::GridBackend grid;
    std::string error;
    benchmark::DoNotOptimize(grid.build(geometry, engine::NavBuildSettings{}, error));
  }
  engine::reset_world();
}

// Corner to corner across the floor, round the yard's obstacles.
void BM_grid_long_path(benchmark::State& state) {
  battlefield_floor();
  engine::NavGeometry geometry = engine::NavGeometry::collect(engine::world(), 2.f);
  engine::GridBackend grid;
  std::string error;
  grid.build(geometry, engine::NavBuildSettings{}, error);
  std::vector<engine::Vec3> corners;
  for (auto _ : state) benchmark::DoNotOptimize(grid.path({-80, 0, -60}, {80, 0, 100}, &corners));
  state.counters["corners"] = static_cast<double>(corners.size());
  engine::reset_world();
}

void BM_bare_crowd(benchmark::State& state) {
  auto& nav = field();
  // The same crowd settings and agent parameters as the engine's agents.
  auto* probe = engine::create_object("probe")->add<engine::NavMeshAgent>();
  probe->set_destination(engine::Vec3(0, 0, 0));
  nav.after_update();
  dtCrowdAgentParams params = nav.crowd()->getAgent(0)->params;
  params.maxSpeed = probe->speed;  // the probe itself stands still
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(64, 2.f, nav.nav_mesh());
  crowd->setObstacleAvoidanceParams(0, nav.crowd()->getObstacleAvoidanceParams(0));
  const dtQueryFilter* filter = crowd->getFilter(0);
  const float ext[3] = {2, 3, 2};
  std::vector<float> targets(kAgents * 3);
  std::vector<int> side(kAgents, 1);
  auto request = [&](int i) {
    engine::Vec3 t = end_of(i, side[i]);
    float nearest[3];
    dtPolyRef ref = 0;
    nav.query()->findNearestPoly(&t.x, ext, filter, &ref, nearest);
    crowd->requestMoveTarget(i, ref, nearest);
    dtVcopy(&targets[i * 3], nearest);
  };
  for (int i = 0; i < kAgents; ++i) {
    engine::Vec3 p = end_of(i, 0);
    crowd->addAgent(&p.x, &params);
    request(i);
  }
  int k = 0, turns = 0;
  for (auto _ : state) {
    crowd->update(kStep, nullptr);
    if (++k % 30) continue;
    for (int i = 0; i < kAgents; ++i) {
      if (!near(engine::Vec3(crowd->getAgent(i)->npos[0], 0, crowd->getAgent(i)->npos[2]),
                engine::Vec3(targets[i * 3], 0, targets[i * 3 + 2])))
        continue;
      side[i] ^= 1;
      request(i);
      ++turns;
    }
  }
  state.counters["turns"] = 1000.0 * turns / std::max(k, 1);
  state.counters["us_per_agent"] =
      benchmark::Counter(kAgents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  dtFreeCrowd(crowd);
  engine::reset_world();
}

// The scan for walkable colliders added since the last build, run once a
// frame while agents exist: a scene of N objects, every tenth a collider.
void BM_walkable_scan(benchmark::State& state) {
  engine::reset_world();
  for (int i = 0; i < state.range(0); ++i) {
    auto* o = engine::create_object("thing");
    if (i % 10 == 0) o->add<engine::BoxCollider>()->walkable = i == 0;
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::NavGeometry::walkable_colliders(engine::world()));
  engine::reset_world();
}

// A fixed number of steps (50 s of walking) from the same start, so that
// both measure the same stretch of the same walk.
BENCHMARK(BM_engine_agents)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bare_crowd)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_grid_agents)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_grid_build)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grid_long_path)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_walkable_scan)->Arg(1000)->Unit(benchmark::kMicrosecond);

FARSHOT_BENCH_RATIO(BM_engine_agents, BM_bare_crowd, 1.2);
FARSHOT_BENCH_RATIO(BM_grid_agents, BM_engine_agents, 1.5);

}  // namespace

FARSHOT_BENCH_MAIN();
