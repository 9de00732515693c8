/*
 * Drives a rigidbody once per physics step. fixed_update fills hMove with steering in x and
 * forward input in y, then calls lift, move and tilt, while the collision callbacks decide through
 * IsOnGround whether the last two run. hTurn and hTilt carry over between steps, so turning and
 * leaning build up gradually instead of jumping. Without a body nothing happens.
 */
#include "player/heli_mov.h"

#include <cmath>
#include <cstdio>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace game {

FARSHOT_REGISTER(heli_mov) {
  c.field<&Self::tut_var>("tut_var");
  c.field<&Self::counter_temp>("counter_temp");
  c.field<&Self::check_engine>("check_engine");
  c.field<&Self::check_forward>("check_forward");
  c.field<&Self::check_backward>("check_backward");
  c.field<&Self::forwrd_backward_tut_complted>("forwrd_backward_tut_complted");
  c.field<&Self::HelicopterModel>("HelicopterModel");
  c.field<&Self::Heli_child_model>("Heli_child_model");
  c.field<&Self::forward_backward_val>("forward_backward_val");
  c.field<&Self::right_left_val>("right_left_val");
  c.field<&Self::TurnForce>("TurnForce");
  c.field<&Self::ForwardForce>("ForwardForce");
  c.field<&Self::ForwardTiltForce>("ForwardTiltForce");
  c.field<&Self::TurnTiltForce>("TurnTiltForce");
  c.field<&Self::EffectiveHeight>("EffectiveHeight");
  c.field<&Self::engine_force_text>("engine_force_text");
  c.field<&Self::turnTiltForcePercent>("turnTiltForcePercent");
  c.field<&Self::turnForcePercent>("turnForcePercent");
  c.field<&Self::_engineForce>("EngineForce");
  c.field<&Self::IsOnGround>("IsOnGround");
  // The field of the same name writes _engineForce directly; this message goes through the setter
  // and so refreshes the label too.
  c.handler<&Self::set_EngineForce>("EngineForce");
  c.handler<&Self::forward_backward_values>("forward_backward_values");
  c.handler<&Self::right_left_values>("right_left_values");
}

void heli_mov::set_EngineForce(float value) {
  _engineForce = value;
  if (engine::Text* label = engine_force_text.get()) {
    char line[64];
    // The cast drops the fraction, so 12.9 is shown as 12.
    std::snprintf(line, sizeof line, "Engine value [ %d ] ", static_cast<int>(value));
    label->text = line;
  }
}

// move overwrites TurnForce during hard turns, so the configured value is kept here to return to.
void heli_mov::start() { intial_turn_force = TurnForce; }

void heli_mov::fixed_update() {
  engine::Rigidbody* body = HelicopterModel.get();
  if (!body) return;
  const float dt = engine::time().fixed_delta_time();
  hMove = {right_left_val, dt};
  // Lift runs before the ground check because a grounded helicopter needs it to rise.
  lift(*body);
  if (IsOnGround) return;
  move(*body, dt);
  tilt(body->object(), dt);
}

void heli_mov::lift(engine::Rigidbody& body) {
  // Lift fades linearly with height: with EffectiveHeight 100, a height of 25 leaves three
  // quarters of the engine force, and from 100 up there is none. Below zero the clamp holds it at
  // full force.
  const float h = engine::clamp01(body.object().position().y / EffectiveHeight);
  body.add_relative_force({0, engine::lerp(0.f, EngineForce(), 1 - h) * body.mass, 0});
}

void heli_mov::move(engine::Rigidbody& body, float dt) {
  // Forward input strengthens the steering slightly. With steering 0.5, forward 0.02 and a percent
  // of 1.5, the blend goes from 0.5 toward 0.74 by 0.02, giving about 0.505.
  const float s = engine::lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), std::max(0.f, hMove.y));
  hTurn = engine::lerp(hTurn, TurnForce * s, dt * TurnForce);
  body.add_relative_torque({0, hTurn * body.mass, 0});
  body.add_relative_force({0, 0, std::max(0.f, hMove.y * ForwardForce * body.mass)});
  // Steering beyond 0.9 either way adds a fixed torque and raises TurnForce. hTurn was already
  // computed above, so the new TurnForce first counts in the next step.
  if (std::abs(hMove.x) > kHardTurn) {
    TurnForce = kHardTurnForce;
    body.add_relative_torque({0, hMove.x > 0 ? kHardTurnTorque : -kHardTurnTorque, 0});
  } else {
    TurnForce = intial_turn_force;
  }
}

void heli_mov::tilt(engine::Object& model, float dt) {
  hTilt.x = engine::lerp(hTilt.x, hMove.x * TurnTiltForce, dt);
  hTilt.y = engine::lerp(hTilt.y, hMove.y * ForwardTiltForce, dt);
  const float yaw = engine::euler_angles(model.local_rotation()).y;
  // Forward flight keeps the yaw just read, levels the pitch and takes the roll from hTilt.x.
  if (hMove.y > 0) {
    model.set_local_rotation(engine::euler(0, yaw, -hTilt.x));
  } else if (hMove.y < 0) {
    factor_y = engine::move_towards(factor_y, hMove.y, dt * 1000);
    hTilt.y = engine::lerp(hTilt.y, factor_y * ForwardTiltForce, dt);
    model.set_local_rotation(engine::euler(hTilt.y, yaw, -hTilt.x));
  }
  const engine::Vec3 angles = engine::euler_angles(model.local_rotation());
  if (hMove.y >= 0 && (factor_y != 0 || !engine::same_point(angles, engine::vec::zero))) {
    factor_y = engine::move_towards(factor_y, 0, dt * 1.5f);
    hTilt.y = engine::lerp(hTilt.y, factor_y * ForwardTiltForce, dt);
    model.set_local_rotation(engine::euler(hTilt.y, engine::euler_angles(model.local_rotation()).y, -hTilt.x));
    if (factor_y == 0)
      model.set_local_rotation(
          engine::euler(engine::move_towards(engine::euler_angles(model.local_rotation()), engine::vec::zero, 5)));
  }
}

}  // namespace game
