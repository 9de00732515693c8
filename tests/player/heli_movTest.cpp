// The helicopter's physics flight: lift only while it touches the ground, a
// hard turn past 0.9 of steering, the engine force label.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "player/heli_mov.h"
#include "testing/GameWorld.h"

using game::heli_mov;

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

class HeliFlight : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    create_ground();
  }
  // A 100 kg helicopter whose 2 x 2 x 4 body rests on the ground at x, or hangs
  // weightless in the air.
  heli_mov* helicopter(float x, bool in_the_air, float steering, float engine_force) {
    engine::Object* o = engine::create_object("heli");
    o->set_position({x, in_the_air ? 30.f : 1.f, 0});
    o->add<engine::BoxCollider>()->size = {2, 2, 4};
    auto* body = o->add<engine::Rigidbody>();
    body->mass = 100;
    body->use_gravity = !in_the_air;
    body->angular_drag = 0;
    auto* h = o->add<heli_mov>();
    h->HelicopterModel = body;
    h->right_left_val = steering;
    h->_engineForce = engine_force;
    h->IsOnGround = !in_the_air;
    return h;
  }
  static float yaw_rate(heli_mov* h) { return h->HelicopterModel->angular_velocity().y; }
};

TEST_F(HeliFlight, AHelicopterOnTheGroundOnlyGetsLiftUntilItLeavesIt) {
  heli_mov* h = helicopter(0, false, 0.5f, 9);  // a little less than the pull of gravity
  const engine::Vec3 start = h->object().position();
  bool left_ground = false;
  for (int step = 0; step < 250 && !left_ground; ++step) {
    if (step == 50) h->set_EngineForce(20);  // twice the pull of gravity
    frames(1, kStep);
    if (h->IsOnGround) {
      EXPECT_NEAR(h->object().position().x, start.x, 1e-3f);
      EXPECT_NEAR(h->object().position().z, start.z, 1e-3f);
      EXPECT_NEAR(yaw_rate(h), 0, 1e-3f);
      EXPECT_EQ(h->hTurn, 0);
    }
    left_ground = !h->IsOnGround;
  }
  ASSERT_TRUE(left_ground);
  EXPECT_GT(engine::time().frame_count(), 50);
  EXPECT_GT(h->object().position().y, start.y);
  frames(25, kStep);
  EXPECT_GT(h->hTurn, 0);                        // in the air the steering turns it
  EXPECT_GT(h->object().position().z, start.z);  // and the steady forward push moves it on
}

TEST_F(HeliFlight, SteeringPastPointNineTurnsHardEveryStepItLasts) {
  heli_mov* hard = helicopter(-20, true, 0.95f, 0);
  heli_mov* soft = helicopter(20, true, 0.85f, 0);
  frames(1, kStep);
  float last_rate = 0;
  for (int step = 0; step < 10; ++step) {
    frames(1, kStep);
    EXPECT_EQ(hard->TurnForce, heli_mov::kHardTurnForce);
    EXPECT_EQ(soft->TurnForce, 3);
    // 5000 Nm on a body of 167 kg m² about its vertical: about 0.6 rad/s more each step.
    EXPECT_GT(yaw_rate(hard) - last_rate, 0.5f);
    last_rate = yaw_rate(hard);
  }
  EXPECT_LT(std::abs(yaw_rate(soft)), 0.2f);
  hard->right_left_val = 0.5f;
  frames(1, kStep);
  EXPECT_EQ(hard->TurnForce, 3);  // back to the scene's turn force
}

TEST_F(HeliFlight, TheEngineForceShowsOnItsLabelAsAWholeNumber) {
  heli_mov* h = helicopter(0, false, 0, 0);
  auto* label = engine::create_object("label")->add<engine::Text>();
  h->engine_force_text = label;
  h->object().send_message("EngineForce", 12.7f);
  EXPECT_EQ(h->EngineForce(), 12.7f);
  EXPECT_EQ(label->text, "Engine value [ 12 ] ");
}

}  // namespace
