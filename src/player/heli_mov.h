#pragma once
// A helicopter's physics flight: lift that fades with height, a turn torque
// and a forward push from the steering and forward inputs, and a tilt of the
// model into its turns. Every physics step the forward input is the step
// length (a slow steady push) and the steering is right_left_val; while the
// helicopter touches anything (it starts on the ground) it only gets lift.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
class Text;
}  // namespace engine

namespace game {

class heli_mov : public engine::Component {
  FARSHOT_COMPONENT(heli_mov, engine::Component)
 public:
  int tut_var = 0, counter_temp = 0;
  bool check_engine = true, check_forward = true, check_backward = true;
  bool forwrd_backward_tut_complted = false;
  engine::Ref<engine::Rigidbody> HelicopterModel;
  engine::Ref<engine::Object> Heli_child_model;
  float forward_backward_val = 0;
  float right_left_val = 0;
  float TurnForce = 3;
  float ForwardForce = 10;
  float ForwardTiltForce = 20;
  float TurnTiltForce = 30;
  float EffectiveHeight = 100;
  engine::Ref<engine::Text> engine_force_text;
  float turnTiltForcePercent = 1.5f;
  float turnForcePercent = 1.3f;
  float _engineForce = 0;
  float factor_y = 0;
  engine::Vec2 hMove{0.f};
  engine::Vec2 hTilt{0.f};
  float hTurn = 0;
  float intial_turn_force = 0;
  bool IsOnGround = true;

  static constexpr float kHardTurn = 0.9f;
  static constexpr float kHardTurnForce = 10;
  static constexpr float kHardTurnTorque = 5000;

  float EngineForce() const { return _engineForce; }
  void set_EngineForce(float value);
  void forward_backward_values(float v) { hMove.y = v; }
  void right_left_values(float v) { hMove.x = v; }

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const engine::Contact&) override { IsOnGround = true; }
  void on_collision_exit(const engine::Contact&) override { IsOnGround = false; }

 private:
  void lift(engine::Rigidbody& body);
  void move(engine::Rigidbody& body, float dt);
  void tilt(engine::Object& model, float dt);
};

}  // namespace game
