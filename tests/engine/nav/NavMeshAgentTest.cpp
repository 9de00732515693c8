#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NavWorld.h"
#include "engine/scene/Time.h"

using engine::NavMeshAgent;
using engine::Vec3;

class Agents : public nav_testing::NavBackends {
 protected:
  void SetUp() override {
    NavBackends::SetUp();
    ground();
  }
};

TEST_P(Agents, WalkToTheDestinationAndStopThere) {
  struct Case {
    float stopping_distance;
    bool auto_braking;
  };
  for (Case c : {Case{0, true}, Case{0, false}, Case{3, true}, Case{3, false}}) {
    SCOPED_TRACE(testing::Message() << "stopping " << c.stopping_distance << " braking " << c.auto_braking);
    engine::reset_world();
    ground();
    ASSERT_TRUE(nav().build_now());
    NavMeshAgent* a = agent(Vec3(-10, 0, 0));
    a->stopping_distance = c.stopping_distance;
    a->auto_braking = c.auto_braking;
    ASSERT_TRUE(a->set_destination(Vec3(10, 0, 5)));
    EXPECT_TRUE(a->has_path());
    EXPECT_TRUE(a->path_pending());  // the crowd takes it up at its next step
    EXPECT_NEAR(a->remaining_distance(), engine::distance(Vec3(-10, 0, 0), Vec3(10, 0, 5)), 0.1f);
    frames(1);
    EXPECT_FALSE(a->path_pending());
    EXPECT_TRUE(a->has_path());

    // 20.6 m at 3.5 m/s: about six seconds, plus the easing at the end.
    int n = run_until([&] { return !a->has_path(); });
    EXPECT_LT(n, 60 * 9);
    const Vec3 at = a->object().position();
    EXPECT_LE(engine::distance(at, a->destination()), c.stopping_distance + 0.06f);
    EXPECT_GE(engine::distance(at, a->destination()), c.stopping_distance - 0.3f);  // not far past the stop
    EXPECT_LE(a->remaining_distance(), c.stopping_distance + 0.06f);
    EXPECT_NEAR(a->destination().x, 10, 0.01f);
    EXPECT_EQ(a->velocity(), Vec3(0.f));
    frames(60);
    EXPECT_LT(engine::distance(a->object().position(), at), 0.01f);  // it stays
  }
}

TEST_P(Agents, StopHoldsStillAndResumeContinuesTheSamePath) {
  ASSERT_TRUE(nav().build_now());
  NavMeshAgent* a = agent(Vec3(-10, 0, 0));
  ASSERT_TRUE(a->set_destination(Vec3(10, 0, 0)));
  frames(60);
  const float left = a->remaining_distance();
  EXPECT_LT(left, 18.f);

  a->object().send_message(engine::Name("stop"));
  const Vec3 held = a->object().position();
  frames(90);
  EXPECT_EQ(a->object().position(), held);
  EXPECT_EQ(a->velocity(), Vec3(0.f));
  EXPECT_TRUE(a->has_path());
  EXPECT_NEAR(a->remaining_distance(), left, 0.05f);

  a->object().send_message(engine::Name("resume"));
  frames(30);
  EXPECT_GT(a->object().position().x, held.x + 0.5f);
  run_until([&] { return !a->has_path(); });
  EXPECT_NEAR(a->object().position().x, 10, 0.1f);
}

TEST_P(Agents, WarpPlacesTheAgentAndDropsItsPath) {
  ASSERT_TRUE(nav().build_now());
  NavMeshAgent* a = agent(Vec3(-10, 0, 0));
  ASSERT_TRUE(a->set_destination(Vec3(10, 0, 0)));
  frames(30);
  EXPECT_TRUE(a->warp(Vec3(5, 0.5f, -5)));  // snapped down onto the ground
  EXPECT_FALSE(a->has_path());
  EXPECT_TRUE(a->is_on_nav_mesh());
  EXPECT_NEAR(a->object().position().x, 5, 0.01f);
  EXPECT_NEAR(a->object().position().y, 0, 0.06f);  // on the ground, not above it
  frames(30);
  EXPECT_NEAR(a->object().position().x, 5, 0.01f);  // stays where it was put

  ASSERT_TRUE(a->set_destination(Vec3(5, 0, 5)));  // and walks on from there
  run_until([&] { return !a->has_path(); });
  EXPECT_NEAR(a->object().position().z, 5, 0.1f);
  EXPECT_NEAR(a->object().position().x, 5, 0.1f);

  // Moving the object by other means takes the agent along, path kept.
  ASSERT_TRUE(a->set_destination(Vec3(-5, 0, 5)));
  frames(10);
  a->object().set_position(Vec3(-5, 0, -5));
  frames(1);
  EXPECT_TRUE(a->has_path());
  EXPECT_LT(a->object().position().z, -4.8f);
  run_until([&] { return !a->has_path(); });
  EXPECT_NEAR(a->object().position().x, -5, 0.1f);
  EXPECT_NEAR(a->object().position().z, 5, 0.1f);

  EXPECT_FALSE(a->warp(Vec3(100, 0, 0)));  // no mesh there
  EXPECT_EQ(a->object().position(), Vec3(100, 0, 0));
  EXPECT_FALSE(a->is_on_nav_mesh());
  EXPECT_FALSE(a->set_destination(Vec3(0, 0, 0)));
}

TEST_P(Agents, NothingMovesAtTimeScaleZero) {
  ASSERT_TRUE(nav().build_now());
  NavMeshAgent* a = agent(Vec3(-10, 0, 0));
  ASSERT_TRUE(a->set_destination(Vec3(10, 0, 0)));
  frames(20);
  const Vec3 at = a->object().position();
  const engine::Quat facing = a->object().rotation();
  engine::time().set_time_scale(0);
  ASSERT_TRUE(a->set_destination(Vec3(-10, 0, 8)));  // a new order waits as well
  frames(60);
  EXPECT_EQ(a->object().position(), at);
  EXPECT_EQ(a->object().rotation(), facing);
  EXPECT_TRUE(a->path_pending());
  engine::time().set_time_scale(1);
  frames(30);
  EXPECT_GT(a->object().position().z, at.z + 0.5f);
}

TEST_P(Agents, TurnTowardTheirMotionUnlessToldNotTo) {
  ASSERT_TRUE(nav().build_now());
  for (bool turn : {true, false}) {
    SCOPED_TRACE(turn);
    NavMeshAgent* a = agent(Vec3(-10, 0, turn ? 5.f : -5.f));
    a->update_rotation = turn;
    ASSERT_TRUE(a->set_destination(Vec3(10, 0, turn ? 5.f : -5.f)));
    frames(120);  // heading +X
    Vec3 forward = a->object().forward();
    if (turn)
      EXPECT_GT(forward.x, 0.99f);
    else
      EXPECT_EQ(forward, Vec3(0, 0, 1));
  }
}

TEST_P(Agents, RemovingAnAgentsObjectMidPathIsSafe) {
  ASSERT_TRUE(nav().build_now());
  NavMeshAgent* gone = agent(Vec3(-10, 0, 1));
  NavMeshAgent* dropped = agent(Vec3(-10, 0, -1));
  NavMeshAgent* stays = agent(Vec3(-10, 0, 3));
  for (NavMeshAgent* a : {gone, dropped, stays})
    ASSERT_TRUE(a->set_destination(a->object().position() + Vec3(20, 0, 0)));
  frames(30);
  engine::Ref<engine::Object> gone_object(&gone->object());
  engine::destroy(&gone->object());
  engine::destroy(dropped);  // the component alone
  frames(1);
  EXPECT_FALSE(gone_object);
  EXPECT_EQ(nav().agent_count(), 1u);
  run_until([&] { return !stays->has_path(); });
  EXPECT_NEAR(stays->object().position().x, 10, 0.1f);
}

TEST_P(Agents, AnAgentMadeBeforeTheMeshJoinsWhenItIsBuilt) {
  engine::reset_world();  // no ground yet
  NavMeshAgent* a = agent(Vec3(-10, 0, 0));
  frames(2);
  EXPECT_FALSE(a->is_on_nav_mesh());
  EXPECT_FALSE(a->set_destination(Vec3(10, 0, 0)));
  EXPECT_FALSE(a->has_path());
  EXPECT_FALSE(a->path_pending());
  EXPECT_EQ(a->remaining_distance(), 0.f);
  EXPECT_EQ(a->velocity(), Vec3(0.f));
  std::vector<Vec3> corners;
  EXPECT_FALSE(a->calculate_path(Vec3(10, 0, 0), corners));
  EXPECT_FALSE(a->warp(Vec3(-9, 0, 0)));  // placed all the same
  EXPECT_EQ(a->object().position(), Vec3(-9, 0, 0));
  a->stop();
  a->resume();
  a->reset_path();
  frames(2);
  EXPECT_EQ(a->object().position(), Vec3(-9, 0, 0));

  ground();  // made after the scene loaded, as the mission makes its level
  frames(1);
  EXPECT_TRUE(nav().has_mesh());
  EXPECT_TRUE(a->is_on_nav_mesh());
  ASSERT_TRUE(a->set_destination(Vec3(10, 0, 0)));
  frames(60);

  // A rebuild under a walking agent keeps its path.
  ASSERT_TRUE(nav().build_now());
  EXPECT_TRUE(a->has_path());
  run_until([&] { return !a->has_path(); });
  EXPECT_NEAR(a->object().position().x, 10, 0.1f);
}

TEST_P(Agents, DestinationsAreCheckedForACompletePath) {
  // The enclosed yard of the mesh tests, seen by an agent.
  box(Vec3(10, 1.5f, 6.5f), Vec3(7, 3, 1));
  box(Vec3(10, 1.5f, 13.5f), Vec3(7, 3, 1));
  box(Vec3(6.5f, 1.5f, 10), Vec3(1, 3, 7));
  box(Vec3(13.5f, 1.5f, 10), Vec3(1, 3, 7));
  ASSERT_TRUE(nav().build_now());
  NavMeshAgent* a = agent(Vec3(-10, 0, -10));
  ASSERT_TRUE(a->set_destination(Vec3(0, 0, 0)));
  EXPECT_FALSE(a->set_destination(Vec3(10, 0, 10)));
  EXPECT_FALSE(a->has_path());  // the earlier order is dropped too
  std::vector<Vec3> corners;
  EXPECT_FALSE(a->calculate_path(Vec3(10, 0, 10), corners));
  EXPECT_TRUE(a->calculate_path(Vec3(10, 0, 0), corners));
  EXPECT_NEAR(corners.front().x, -10, 0.05f);
  frames(60);
  EXPECT_LT(nav_testing::footprint_distance(a->object().position(), Vec3(-10, 0, -10), Vec3(0.f)), 0.01f);
}

TEST_P(Agents, ACrowdLargerThanItsFirstCapacityAllJoin) {
  ASSERT_TRUE(nav().build_now());
  std::vector<NavMeshAgent*> all;
  for (int i = 0; i < 100; ++i) all.push_back(agent(Vec3(-15 + (i % 10) * 3.f, 0, -15 + (i / 10) * 3.f)));
  for (NavMeshAgent* a : all) EXPECT_TRUE(a->is_on_nav_mesh());
  ASSERT_TRUE(all.back()->set_destination(Vec3(15, 0, 15)));
  frames(10);
  EXPECT_TRUE(all.back()->has_path());
  EXPECT_GT(glm::length(all.back()->velocity()), 0.5f);
}

// Four agents crossing in the middle, two of them head on: each gets by the
// others without walking through them, and all arrive.
TEST_P(Agents, CrossingAgentsPassEachOtherAndArrive) {
  ASSERT_TRUE(nav().build_now());
  const Vec3 ends[4] = {{-8, 0, 0}, {8, 0, 0}, {0, 0, -8}, {0, 0, 8}};
  std::vector<NavMeshAgent*> all;
  for (int i = 0; i < 4; ++i) {
    all.push_back(agent(ends[i]));
    ASSERT_TRUE(all.back()->set_destination(ends[i ^ 1]));
  }
  float closest = 1e9f;
  int n = run_until([&] {
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j)
        closest = std::min(closest, engine::distance(all[i]->object().position(), all[j]->object().position()));
    for (auto* a : all)
      if (a->has_path()) return false;
    return true;
  });
  EXPECT_LT(n, 60 * 15);
  EXPECT_GT(closest, 0.6f);  // radii of 0.5: they may touch, not pass through
  for (int i = 0; i < 4; ++i) EXPECT_LT(engine::distance(all[i]->object().position(), ends[i ^ 1]), 0.3f) << i;
}

// Up a ramp onto a platform that has no other way up: the agent's height
// follows the slope.
TEST_P(Agents, WalkUpARampOntoAPlatform) {
  box(Vec3(0, 0.75f, 12), Vec3(6, 1.5f, 6));  // top at 1.5, sides too high to step
  const float slope = std::atan(1.5f / 10.f);
  box(Vec3(0, 0.65f, 4), Vec3(4, 0.2f, 10.4f), true)->set_euler_angles({-glm::degrees(slope), 0, 0});
  ASSERT_TRUE(nav().build_now());
  NavMeshAgent* a = agent(Vec3(0, 0, -6));
  ASSERT_TRUE(a->set_destination(Vec3(0, 1.5f, 12)));
  float worst = 0;
  run_until([&] {
    const Vec3 p = a->object().position();
    if (p.z > 0.5f && p.z < 7.5f) worst = std::max(worst, std::abs(p.y - (0.75f + (p.z - 4) * 1.5f / 10.f)));
    return !a->has_path();
  });
  EXPECT_NEAR(a->object().position().y, 1.5f, 0.15f);
  EXPECT_NEAR(a->object().position().z, 12, 0.1f);
  EXPECT_LT(worst, 0.2f);  // on the ramp, not under or over it
}

FARSHOT_ON_EVERY_NAV_BACKEND(Agents);
