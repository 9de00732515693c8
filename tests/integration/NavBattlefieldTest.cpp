// The depot battlefield walked on both navigation backends: from
// the level's soldier start points to every wander and firing point it gives
// its soldiers, and the humvee's drive from its spawn point to its end
// point. The Detour mesh and the walkable grid take the same orders and
// bring every walker to the same place.
#include <gtest/gtest.h>

#include <vector>

#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/array_start_pos.h"
#include "mission/class_of_trans.h"
#include "mission/dest_positions.h"
#include "mission/game_starter.h"
#include "mission/position_distributor.h"
#include "testing/GameWorld.h"

namespace {

using engine::NavBackendKind;
using engine::Vec3;

constexpr float kStep = 1.f / 30.f;
constexpr int kMostFrames = 60 * 30;  // a minute of game time
// A walker this near its destination has reached it.
constexpr float kNear = 0.75f;

struct Walker {
  Vec3 start, destination;
  float speed, radius;
};

struct Outcome {
  bool accepted = false;  // a complete path was found
  bool arrived = false;   // it ended its way near the destination
  Vec3 at{0.f};           // where
};

class NavBattlefield : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    kept_ = engine::NavMeshSystem::backend_kind();
  }
  void TearDown() override {
    engine::NavMeshSystem::set_backend_kind(kept_);
    GameWorld::TearDown();
  }

  static void open_level(int level) {
    game::GameManager::level_no = level;
    engine::scenes().load("assult_scene");
  }

  // The first level fought on the depot battlefield.
  static int depot_level() {
    open_level(1);
    const auto& fields = only<game::game_starter>().env_array;
    for (std::size_t level = 1; level < fields.size(); ++level)
      if (fields[level] && fields[level].get()->name() == "env_depot") return static_cast<int>(level);
    return 0;
  }

  static void open_depot(NavBackendKind kind, int level) {
    engine::NavMeshSystem::set_backend_kind(kind);
    open_level(level);
    for (int i = 0; i < 3; ++i) engine::world().frame(kStep);  // the level's battlefield comes in its first frames
    engine::time().set_time_scale(1);  // the mission waits behind its start panel; the walkers do not
  }

  template <class T>
  static T& only() {
    auto all = engine::world().find_all_components<T>();
    EXPECT_FALSE(all.empty());
    return *all.front();
  }

  // Soldiers from their start points to each distinct point they are sent to; the humvee's drive.
  static std::vector<Walker> orders() {
    std::vector<Vec3> starts;
    for (auto& s : only<game::array_start_pos>().array_enemy_pos)
      if (s) starts.push_back(s->position());
    std::vector<Vec3> points;
    auto add = [&](const std::vector<engine::Ref<engine::Object>>& list) {
      for (auto& p : list) {
        if (!p) continue;
        bool seen = false;
        for (const Vec3& q : points) seen = seen || engine::distance(q, p->position()) < 0.5f;
        if (!seen) points.push_back(p->position());
      }
    };
    add(only<game::position_distributor>().wandering_pos);
    for (auto* d : engine::world().find_all_components<game::dest_positions>()) add(d->dest_pos);
    std::vector<Walker> walkers;
    for (std::size_t i = 0; i < points.size() && !starts.empty(); ++i)
      walkers.push_back({starts[i % starts.size()], points[i], 6.f, 0.4f});
    auto first_point = [](engine::Tag tag) {
      engine::Object* list = engine::find_with_tag(tag);
      auto points = list ? list->get<game::class_of_trans>()->points() : std::vector<engine::Object*>{};
      return points.empty() ? Vec3(0.f) : points.front()->position();
    };
    walkers.push_back({first_point(game::tags::kHumveeSpawnPos), first_point(game::tags::kHumveeEndPos), 8.f, 1.3f});
    return walkers;
  }

  // Where each walker ended its path (or stood at the end of the time).
  static std::vector<Outcome> walk(const std::vector<Walker>& walkers) {
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<Outcome> out(walkers.size());
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      auto* o = engine::create_object("walker");
      o->set_position(walkers[i].start);
      auto* a = o->add<engine::NavMeshAgent>();
      a->speed = walkers[i].speed;
      a->radius = walkers[i].radius;
      out[i].accepted = a->set_destination(walkers[i].destination);
      agents.push_back(a);
    }
    std::vector<bool> done(walkers.size(), false);
    for (int n = 0; n <= kMostFrames; ++n) {
      bool walking = false;
      for (std::size_t i = 0; i < agents.size(); ++i) {
        if (done[i]) continue;
        done[i] = !agents[i]->has_path() || n == kMostFrames;
        walking = walking || !done[i];
        out[i].at = agents[i]->object().position();
        out[i].arrived = engine::distance(out[i].at, walkers[i].destination) < kNear;
      }
      if (!walking) break;
      engine::world().frame(kStep);
    }
    return out;
  }

  NavBackendKind kept_ = NavBackendKind::detour;
};

TEST_F(NavBattlefield, TheDepotsWalkersReachTheSamePlacesOnBothBackends) {
  const int level = depot_level();
  ASSERT_GT(level, 0) << "no level is fought on the depot battlefield";
  open_depot(NavBackendKind::detour, level);
  const std::vector<Walker> walkers = orders();
  ASSERT_GT(walkers.size(), 10u);
  const std::vector<Outcome> mesh = walk(walkers);
  engine::reset_world();
  open_depot(NavBackendKind::grid, level);
  ASSERT_TRUE(engine::NavMeshSystem::current()->has_mesh());
  const std::vector<Outcome> grid = walk(walkers);
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "walker " << i << " from " << walkers[i].start.x << ", " << walkers[i].start.z
                                      << " to " << walkers[i].destination.x << ", " << walkers[i].destination.z);
    EXPECT_TRUE(mesh[i].accepted);
    EXPECT_TRUE(grid[i].accepted);
    EXPECT_TRUE(mesh[i].arrived);
    EXPECT_TRUE(grid[i].arrived);
    EXPECT_LT(engine::distance(mesh[i].at, grid[i].at), 1.f);
  }
}

}  // namespace
