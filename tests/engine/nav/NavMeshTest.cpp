#include <gtest/gtest.h>

#include "NavWorld.h"
#include "engine/base/DataNode.h"
#include "engine/nav/NavQueries.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/SceneManager.h"

using engine::Vec3;
namespace nav = engine::nav;

namespace {

// Smallest ground-plane distance from a polyline (sampled every 5 cm) to a box footprint.
float clearance(const std::vector<Vec3>& corners, const Vec3& center, const Vec3& size) {
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i)
    for (float t = 0; t <= 1.f; t += 0.05f / std::max(engine::distance(corners[i], corners[i + 1]), 0.05f))
      best = std::min(best, nav_testing::footprint_distance(engine::lerp(corners[i], corners[i + 1], t), center, size));
  return best;
}

float length(const std::vector<Vec3>& corners) {
  float total = 0;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) total += engine::distance(corners[i], corners[i + 1]);
  return total;
}

// Bodies are told apart by class name so that navigation needs no physics
// internals. A program that links the real Rigidbody uses it; otherwise this
// stand-in takes the name.
class StandInRigidbody : public engine::Component {
  FARSHOT_COMPONENT(StandInRigidbody, engine::Component)
};
const engine::ClassInfo& StandInRigidbody::static_class() {
  static const engine::ClassInfo& info = engine::ClassBuilder<StandInRigidbody>::build("Rigidbody");
  return info;
}
void StandInRigidbody::reflect(engine::ClassBuilder<StandInRigidbody>&) {}

const engine::ClassInfo& rigidbody_class() {
  const engine::ClassInfo* real = engine::ClassRegistry::find("Rigidbody");
  return real ? *real : StandInRigidbody::static_class();
}

}  // namespace

class NavMesh : public nav_testing::NavBackends {};

TEST_P(NavMesh, PathBendsAroundAnObstacleAndStaysClearOfItsFootprint) {
  ground();
  const Vec3 wall_center(0, 1.5f, 0), wall_size(2, 3, 12);
  box(wall_center, wall_size);
  ASSERT_TRUE(nav().build_now());

  std::vector<Vec3> corners;
  ASSERT_TRUE(nav::calculate_path(Vec3(-8, 0, 0), Vec3(8, 0, 0), corners));
  ASSERT_GE(corners.size(), 3u);  // start, at least one bend, end
  EXPECT_NEAR(corners.front().x, -8, 0.05f);
  EXPECT_NEAR(corners.back().x, 8, 0.05f);
  EXPECT_GT(length(corners), 16.f + 1.f);  // the detour is longer than the straight line
  // The mesh is shrunk by the agent radius (0.5); polygon edges may cut a
  // little into that margin, never into the footprint.
  EXPECT_GT(clearance(corners, wall_center, wall_size), 0.25f);
}

TEST_P(NavMesh, NoPathIntoAnEnclosedArea) {
  ground();
  // A 6 x 6 yard inside four walls, 3 high.
  box(Vec3(10, 1.5f, 6.5f), Vec3(7, 3, 1));
  box(Vec3(10, 1.5f, 13.5f), Vec3(7, 3, 1));
  box(Vec3(6.5f, 1.5f, 10), Vec3(1, 3, 7));
  box(Vec3(13.5f, 1.5f, 10), Vec3(1, 3, 7));
  ASSERT_TRUE(nav().build_now());

  const Vec3 inside(10, 0, 10);
  nav::NavHit hit;
  ASSERT_TRUE(nav::sample_position(inside, 0.5f, hit));  // the yard has mesh of its own
  std::vector<Vec3> corners;
  EXPECT_FALSE(nav::calculate_path(Vec3(-10, 0, -10), inside, corners));
  ASSERT_FALSE(corners.empty());  // as near as the mesh goes: outside the walls
  EXPECT_GT(nav_testing::footprint_distance(corners.back(), Vec3(10, 0, 10), Vec3(8, 0, 8)), 0.f);
  EXPECT_TRUE(nav::calculate_path(inside, Vec3(11, 0, 11), corners));  // within the yard
}

// Obstacles under the agent height (2) keep a walkable top; taller ones only
// block. Anything at most the climb height (0.4) is walked over.
TEST_P(NavMesh, ObstacleHeightDecidesWhatIsWalkable) {
  struct Case {
    float height;
    bool top_walkable;
    bool path_crosses;
  };
  for (Case c : {Case{0.3f, true, true}, Case{1.f, true, false}, Case{3.f, false, false}}) {
    SCOPED_TRACE(c.height);
    engine::reset_world();
    ground();
    box(Vec3(0, c.height / 2, 0), Vec3(4, c.height, 4));
    ASSERT_TRUE(nav().build_now());
    nav::NavHit hit;
    bool on_top = nav::sample_position(Vec3(0, c.height + 0.1f, 0), 0.4f, hit);
    EXPECT_EQ(on_top, c.top_walkable);
    if (on_top) {
      EXPECT_NEAR(hit.position.y, c.height, 0.16f);  // the detail mesh follows steps to about a cell height
    }
    std::vector<Vec3> corners;
    ASSERT_TRUE(nav::calculate_path(Vec3(-6, 0, 0), Vec3(6, 0, 0), corners));
    EXPECT_EQ(corners.size() == 2, c.path_crosses);
  }
}

TEST_P(NavMesh, TriggersBodiesAndCollidersCarriedByAgentsDoNotBlock) {
  ground();
  auto* cart = engine::create_object("cart");  // a body whose child collider lies across the z path
  cart->add(rigidbody_class());
  box(Vec3(0, 1.5f, -6), Vec3(12, 3, 1))->set_parent(cart);
  auto* raft = ground(Vec3(60, -0.5f, 0), Vec3(10, 1, 10));  // walkable, but a body itself
  raft->add(rigidbody_class());
  auto* trigger = box(Vec3(0, 1.5f, 0), Vec3(2, 3, 12));
  trigger->get<engine::BoxCollider>()->is_trigger = true;
  auto* walker = agent(Vec3(0, 0, -3));
  walker->object().add<engine::BoxCollider>()->size = Vec3(1, 3, 1);
  auto* disabled = box(Vec3(0, 1.5f, 3), Vec3(4, 3, 1));
  disabled->get<engine::BoxCollider>()->set_enabled(false);
  ASSERT_TRUE(nav().build_now());
  std::vector<Vec3> corners;
  ASSERT_TRUE(nav::calculate_path(Vec3(-8, 0, 0), Vec3(8, 0, 0), corners));
  EXPECT_EQ(corners.size(), 2u);
  ASSERT_TRUE(nav::calculate_path(Vec3(0, 0, -8), Vec3(0, 0, 8), corners));
  EXPECT_EQ(corners.size(), 2u);
  nav::NavHit hit;
  EXPECT_FALSE(nav::sample_position(Vec3(60, 0, 0), 0.5f, hit));  // moving ground is no ground
}

TEST_P(NavMesh, NoWalkableGroundMeansNoMeshAndQueriesAnswerFalse) {
  box(Vec3(0, -0.5f, 0), Vec3(40, 1, 40));  // solid, but nobody marked it walkable
  EXPECT_FALSE(nav().build_now());
  EXPECT_FALSE(nav().has_mesh());
  std::vector<Vec3> corners;
  nav::NavHit hit;
  EXPECT_FALSE(nav::calculate_path(Vec3(-5, 0, 0), Vec3(5, 0, 0), corners));
  EXPECT_FALSE(nav::sample_position(Vec3(0, 0, 0), 1, hit));
  EXPECT_FALSE(nav::raycast(Vec3(-5, 0, 0), Vec3(5, 0, 0), hit));
}

TEST_P(NavMesh, SamplePositionFindsTheNearestPointWithinTheDistance) {
  ground();
  ASSERT_TRUE(nav().build_now());
  nav::NavHit hit;
  ASSERT_TRUE(nav::sample_position(Vec3(3, 1.2f, 4), 1.5f, hit));
  EXPECT_NEAR(hit.position.x, 3, 0.01f);
  EXPECT_NEAR(hit.position.z, 4, 0.01f);
  EXPECT_NEAR(hit.position.y, 0, 0.06f);
  EXPECT_NEAR(hit.distance, 1.2f, 0.25f);
  EXPECT_FALSE(nav::sample_position(Vec3(3, 1.2f, 4), 0.8f, hit));
  // Beyond the edge of the ground (shrunk by the agent radius) the nearest point is on the edge.
  ASSERT_TRUE(nav::sample_position(Vec3(20.5f, 0, 0), 2, hit));
  EXPECT_LT(hit.position.x, 19.6f);
  EXPECT_GT(hit.position.x, 18.5f);
}

TEST_P(NavMesh, RaycastStopsAtObstaclesAndPassesOpenGround) {
  ground();
  box(Vec3(0, 1.5f, 0), Vec3(2, 3, 12));
  ASSERT_TRUE(nav().build_now());
  nav::NavHit hit;
  ASSERT_TRUE(nav::raycast(Vec3(-8, 0, 0), Vec3(8, 0, 0), hit));
  EXPECT_TRUE(hit.hit);
  EXPECT_LT(hit.position.x, -1.f);  // before the wall, about a radius off it
  EXPECT_GT(hit.position.x, -2.f);
  EXPECT_NEAR(hit.distance, hit.position.x + 8, 0.01f);
  EXPECT_LT(hit.normal.x, -0.9f);  // the edge faces back toward the start

  EXPECT_FALSE(nav::raycast(Vec3(-8, 0, 10), Vec3(8, 0, 10), hit));
  EXPECT_FALSE(hit.hit);
  EXPECT_NEAR(hit.position.x, 8, 0.01f);
  EXPECT_NEAR(hit.distance, 16, 0.01f);
}

TEST_P(NavMesh, WalkableGroundAddedLaterIsPickedUpBeforeTheNextQuery) {
  ground();
  ASSERT_TRUE(nav().build_now());
  nav::NavHit hit;
  EXPECT_FALSE(nav::sample_position(Vec3(60, 0, 0), 0.5f, hit));
  frames(1);
  ground(Vec3(60, -0.5f, 0), Vec3(10, 1, 10));  // a level copied from a template
  EXPECT_TRUE(nav::sample_position(Vec3(60, 0, 0), 0.5f, hit));

  // Obstacles alone are no reason to rebuild; a request is.
  box(Vec3(0, 1.5f, 0), Vec3(2, 3, 12));
  nav().request_rebuild();
  std::vector<Vec3> corners;
  ASSERT_TRUE(nav::calculate_path(Vec3(-8, 0, 0), Vec3(8, 0, 0), corners));
  EXPECT_GE(corners.size(), 3u);
}

// A deck on posts 3 m over the ground: both floors are walked, each with its
// own paths, and a point snaps to the floor nearest in height.
TEST_P(NavMesh, ADeckOverTheGroundIsAFloorOfItsOwn) {
  ground();
  box(Vec3(0, 3.1f, 0), Vec3(10, 0.2f, 10), true);
  for (float x : {-4.5f, 4.5f})
    for (float z : {-4.5f, 4.5f}) box(Vec3(x, 1.5f, z), Vec3(0.4f, 3, 0.4f));
  ASSERT_TRUE(nav().build_now());
  nav::NavHit hit;
  ASSERT_TRUE(nav::sample_position(Vec3(0, 3.5f, 0), 1, hit));
  EXPECT_NEAR(hit.position.y, 3.2f, 0.15f);
  ASSERT_TRUE(nav::sample_position(Vec3(0, 0.5f, 0), 1, hit));
  EXPECT_NEAR(hit.position.y, 0, 0.15f);
  std::vector<Vec3> corners;
  ASSERT_TRUE(nav::calculate_path(Vec3(-12, 0, 0), Vec3(12, 0, 0), corners));  // straight under the deck
  EXPECT_EQ(corners.size(), 2u);
  ASSERT_TRUE(nav::calculate_path(Vec3(-3, 3.2f, -3), Vec3(3, 3.2f, 3), corners));  // across it
  for (const Vec3& c : corners) EXPECT_NEAR(c.y, 3.2f, 0.15f);
  EXPECT_FALSE(nav::calculate_path(Vec3(0, 0, 0), Vec3(0, 3.2f, 0), corners));  // no way up
}

class NavSceneSettings : public nav_testing::NavBackends {};

TEST_P(NavSceneSettings, SceneLoadBuildsTheMeshWithTheScenesSettings) {
  write_asset("scenes/build.json", R"(["field"])");
  write_asset("scenes/field.json", R"({
    "settings": {"navigation": {"agent_radius": 1.5, "cell_size": 0.25}},
    "objects": [{"name": "ground", "position": [0, -0.5, 0],
                 "components": [{"type": "BoxCollider", "size": [20, 1, 20], "walkable": true}]}]})");
  engine::scenes().load("field");
  ASSERT_TRUE(nav().has_mesh());
  EXPECT_FLOAT_EQ(nav().settings().agent_radius, 1.5f);
  EXPECT_FLOAT_EQ(nav().settings().cell_size, 0.25f);
  nav::NavHit hit;
  ASSERT_TRUE(nav::sample_position(Vec3(10, 0, 0), 3, hit));
  EXPECT_NEAR(hit.position.x, 8.5f, 0.3f);  // kept the larger radius off the edge
}

TEST(NavBuildSettings, BadSettingsNameTheFileAndThePlace) {
  struct Case {
    const char* section;
    const char* expected;
  };
  for (Case c : {Case{R"({"cell_size": -1})", "/navigation/cell_size"}, Case{R"({"max_slope": 120})", "at most 90"},
                 Case{R"({"agent_radious": 1})", "unknown key \"agent_radious\""},
                 Case{R"({"agent_height": "tall"})", "a positive number"}}) {
    auto doc = engine::DataDocument::parse("field.json", std::string(R"({"navigation": )") + c.section + "}");
    try {
      engine::NavBuildSettings::decode(doc->root()["navigation"]);
      ADD_FAILURE() << c.section << " was accepted";
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find("field.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

FARSHOT_ON_EVERY_NAV_BACKEND(NavMesh);
FARSHOT_ON_EVERY_NAV_BACKEND(NavSceneSettings);
