#include <gtest/gtest.h>

#include "PhysicsProbes.h"
#include "engine/physics/Physics.h"
#include "testing/TestWorld.h"

using engine::Vec3;
namespace physics = engine::physics;
using physics_probes::box;

class Queries : public testing_support::TestWorld {};

TEST_F(Queries, RaycastFindsTheNearestColliderWithItsPlace) {
  auto* near = box("near", {0, 0, 10}, Vec3(2));
  box("far", {0, 0, 20}, Vec3(2));
  auto hit = physics::raycast({0, 0, 0}, {0, 0, 5}, 300);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object(), near);
  EXPECT_NEAR(hit->distance, 9, 1e-3);
  EXPECT_NEAR(hit->point.z, 9, 1e-3);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3);
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_FALSE(physics::raycast({0, 0, 0}, {0, 0, 1}, 8.5f));  // stops short
}

TEST_F(Queries, ExcludedLayersAreNeverHit) {
  box("player", {0, 0, 5}, Vec3(2), 8);
  auto* enemy = box("enemy", {0, 0, 15}, Vec3(2), 9);
  struct Case {
    physics::LayerMask mask;
    const char* expected;
  } cases[] = {
      {physics::kAllLayers, "player"},
      {physics::all_layers_except(8), "enemy"},
      {physics::layer_bit(9), "enemy"},
      {physics::layer_bit(0), nullptr},
      {0, nullptr},
  };
  for (const Case& c : cases) {
    auto hit = physics::raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit) << c.mask;
      continue;
    }
    ASSERT_TRUE(hit) << c.mask;
    EXPECT_EQ(hit->object()->name(), c.expected) << c.mask;
    auto all = physics::raycast_all({0, 0, 0}, {0, 0, 1}, 100, c.mask);
    for (auto& h : all) EXPECT_TRUE(physics::layer_bit(h.object()->layer()) & c.mask);
  }
  // A layer changed after the collider went in is picked up in the next frame.
  enemy->set_layer(8);
  frames(1);
  EXPECT_FALSE(physics::raycast({0, 0, 0}, {0, 0, 1}, 100, physics::all_layers_except(8)));
}

TEST_F(Queries, RaycastAllListsEveryColliderNearestFirst) {
  box("a", {0, 0, 30}, Vec3(2));
  box("b", {0, 0, 10}, Vec3(2));
  auto* trigger = box("t", {0, 0, 20}, Vec3(2));
  trigger->get<engine::BoxCollider>()->is_trigger = true;
  auto all = physics::raycast_all({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object()->name(), "b");
  EXPECT_EQ(all[1].object()->name(), "t");
  EXPECT_EQ(all[2].object()->name(), "a");
  EXPECT_EQ(physics::raycast_all({0, 0, 0}, {0, 0, 1}, 100, physics::kAllLayers, physics::Triggers::ignore).size(), 2u);
}

// A ray through a closed mesh crosses two of its triangles; the list names
// the mesh once, where the ray enters it.
TEST_F(Queries, RaycastAllListsAMeshColliderOnce) {
  auto* rock = engine::create_object("rock");
  rock->set_position({0, 0, 10});
  rock->set_local_scale(Vec3(2));
  rock->add<engine::MeshCollider>()->mesh = "box";
  box("wall", {0, 0, 20}, Vec3(2));
  auto all = physics::raycast_all({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object(), rock);
  EXPECT_NEAR(all[0].distance, 9, 1e-3);
  EXPECT_EQ(all[1].object()->name(), "wall");
}

TEST_F(Queries, MovedAndDisabledCollidersAreSeenByTheNextQuery) {
  auto* o = box("wall", {0, 0, 10}, Vec3(2));
  ASSERT_TRUE(physics::raycast({0, 0, 0}, {0, 0, 1}, 100));
  o->set_position({50, 0, 10});
  frames(1);
  EXPECT_FALSE(physics::raycast({0, 0, 0}, {0, 0, 1}, 100));
  EXPECT_TRUE(physics::raycast({50, 0, 0}, {0, 0, 1}, 100));
  o->get<engine::BoxCollider>()->set_enabled(false);
  EXPECT_FALSE(physics::raycast({50, 0, 0}, {0, 0, 1}, 100));
}

TEST_F(Queries, OverlapSphereHonoursRadiusAndMask) {
  auto* a = box("a", {0, 0, 0}, Vec3(1));
  box("b", {3, 0, 0}, Vec3(1), 4);
  box("c", {10, 0, 0}, Vec3(1));
  auto near = physics::overlap_sphere({1.5f, 0, 0}, 1.2f);
  EXPECT_EQ(near.size(), 2u);
  auto masked = physics::overlap_sphere({1.5f, 0, 0}, 1.2f, physics::all_layers_except(4));
  ASSERT_EQ(masked.size(), 1u);
  EXPECT_EQ(&masked[0]->object(), a);
  EXPECT_TRUE(physics::overlap_sphere({1.5f, 0, 0}, 0.4f).empty());
}
