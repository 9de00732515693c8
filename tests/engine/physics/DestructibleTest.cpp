#include <gtest/gtest.h>

#include "PhysicsProbes.h"
#include "engine/physics/DebrisPiece.h"
#include "engine/physics/DestructibleModel.h"
#include "engine/physics/Physics.h"
#include "testing/TestWorld.h"

using engine::Vec3;

class Destructible : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    physics_probes::box("ground", {0, -0.5f, 0}, {100, 1, 100});
    hut = physics_probes::box("hut", {0, 2, 0}, {4, 4, 4}, 5);
    model = hut->add<engine::DestructibleModel>();
    model->size = {4, 4, 4};
    model->health = 100;
    model->pieces = 3;
    frames(1, 0.02f);
  }
  engine::Object* hut = nullptr;
  engine::DestructibleModel* model = nullptr;
};

TEST_F(Destructible, ShattersPastItsHealthIntoFlyingPieces) {
  const Vec3 blast(0, 2, -3);
  EXPECT_FALSE(model->apply_damage(60, blast, 20));
  EXPECT_TRUE(model->debris().empty());
  EXPECT_TRUE(model->apply_damage(40, blast, 20));
  EXPECT_FALSE(model->apply_damage(500, blast, 20));  // once only
  auto pieces = model->debris();
  ASSERT_EQ(pieces.size(), 27u);
  for (auto* p : pieces) {
    EXPECT_EQ(p->child_count(), 0u);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(p->layer(), 5);
    EXPECT_NE(p->get<engine::BoxCollider>(), nullptr);
    EXPECT_NE(p->get<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(p->get<engine::DebrisPiece>()->mesh, "box");
    EXPECT_NEAR(p->local_scale().x, 4.f / 3, 1e-5);
  }
  EXPECT_FALSE(hut->active_in_hierarchy());
  // The pieces on the blast side move away from it.
  std::vector<Vec3> before;
  for (auto* p : pieces) before.push_back(p->position());
  frames(10, 0.02f);
  int away = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (before[i].z < -1 && pieces[i]->position().z > before[i].z + 0.1f) ++away;
  EXPECT_EQ(away, 9);
}

TEST_F(Destructible, DebrisIsRemovedAfterItsLifetime) {
  model->debris_lifetime = 2;
  model->apply_damage(100, hut->position(), 5);
  auto made = model->debris();
  std::vector<engine::Ref<engine::Object>> pieces(made.begin(), made.end());
  ASSERT_FALSE(pieces.empty());
  frames(95, 0.02f);  // 1.9 s
  for (auto& p : pieces) EXPECT_TRUE(p.get());
  frames(10, 0.02f);
  for (auto& p : pieces) EXPECT_FALSE(p.get());
  EXPECT_TRUE(engine::physics::overlap_sphere({0, 2, 0}, 30, engine::physics::layer_bit(5)).empty());
}

TEST_F(Destructible, NamedDamageAndAnIntactModelChild) {
  auto* shell = engine::create_object("shell", hut);
  model->intact_model = shell;
  model->pieces = 2;
  hut->send_message(engine::Name("apply_damage"), engine::Value(99.f));
  EXPECT_FALSE(model->shattered());
  hut->send_message(engine::Name("apply_damage"), engine::Value(1));
  EXPECT_TRUE(model->shattered());
  EXPECT_EQ(model->debris().size(), 8u);
  EXPECT_FALSE(shell->active_self());
  EXPECT_TRUE(hut->active_self());
}
