#include "player/FPSController.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerSettings.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace game {

FARSHOT_REGISTER(FPSController) {
  c.field<&Self::FPSCamera>("FPSCamera");
  c.field<&Self::FPSmain>("FPSmain");
  c.field<&Self::GunView>("GunView");
  c.field<&Self::sensitivityXMult>("sensitivityXMult");
  c.field<&Self::sensitivityYMult>("sensitivityYMult");
  c.field<&Self::sensitivityX>("sensitivityX");
  c.field<&Self::sensitivityY>("sensitivityY");
  c.field<&Self::minimumX>("minimumX");
  c.field<&Self::maximumX>("maximumX");
  c.field<&Self::minimumY>("minimumY");
  c.field<&Self::maximumY>("maximumY");
  c.field<&Self::delayMouse>("delayMouse");
  c.field<&Self::noiseX>("noiseX");
  c.field<&Self::noiseY>("noiseY");
  c.field<&Self::Noise>("Noise");
  c.handler<&Self::CameraForceRotation>("CameraForceRotation");
  c.handler<&Self::Stun>("Stun");
  c.handler<&Self::Holdbreath>("Holdbreath");
  c.handler<&Self::HideGun>("HideGun");
  c.handler<&Self::Boost>("Boost");
  c.handler<&Self::Move>("Move");
  c.handler<&Self::Jump>("Jump");
}

void noise_step(float& delta_x, float& delta_y, float noise_x, float noise_y, float dt) {
  const float t = static_cast<float>(engine::time().time());
  const float r = static_cast<float>(engine::random().range(-10, 9));
  const float r2 = static_cast<float>(engine::random().range(-10, 9));
  // A hundredth of the way per sixtieth of a second, whatever the frame rate.
  const float k = 1 - std::pow(0.99f, dt * kNoiseFrameRate);
  delta_x += (noise_x * (std::cos(t) * r / 5) - delta_x) * k;
  delta_y += (noise_y * (std::sin(t) * r2 / 5) - delta_y) * k;
}

namespace {
constexpr float kDegreesPerRadian = 57.2957795f;

// Into -360..360, then clamped.
float clamp_angle(float a, float lo, float hi) {
  a = std::fmod(a, 360.f);
  return engine::clamp(a, lo, hi);
}
}  // namespace

void FPSController::HideGun(bool v) {
  if (GunView) GunView->set_enabled(v);
}

void FPSController::Move(engine::Vec3 v) { direction = v; }

float FPSController::motor_speed() const { return motor ? glm::length(motor->velocity()) : 0.f; }

void FPSController::start() {
  if (!FPSCamera) FPSCamera = object().get_in_children<engine::Camera>(true);
  if (FPSCamera) {
    localCameraPositionTemp = FPSCamera->object().local_position();
    localCameraRotationTemp = FPSCamera->object().local_rotation();
  }
  motor = object().get<engine::Rigidbody>();
  if (motor) motor->freeze_rotation = true;
  originalRotation = (FPSmain ? FPSmain.get() : &object())->local_rotation();
}

void FPSController::update() {
  const float dt = engine::time().delta_time();
  boost_factor += (1 - boost_factor) * dt;
  stunY += (0 - stunY) / 20;
  if (Noise) {
    noise_step(noisedeltaX, noisedeltaY, noiseX, noiseY, dt);
  } else {
    noisedeltaX = noisedeltaY = 0;
  }
  sway_step(dt);
  turn();
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;
  if (FPSCamera) {
    const engine::Vec3 now = FPSCamera->object().euler_angles();
    // Per axis the short way round, so that crossing 0/360 is no jump.
    rotationDif = {engine::delta_angle(lastRotation.x, now.x), engine::delta_angle(lastRotation.y, now.y),
                   engine::delta_angle(lastRotation.z, now.z)};
    lastRotation = now;
  }
}

// The noise pushes the sway, which is pulled back toward the aim point all
// the time: the scope wanders around where the player aims and never walks
// away from it, so a move of the look always ends where its pixels say, give
// or take the sway. The sway is measured in the scope's own view (a narrower
// view swings by fewer degrees), so it shows as the same few pixels at
// every zoom step; holding the breath (breathHolderVal 0) lets it settle.
void FPSController::sway_step(float dt) {
  const float push = dt * kNoiseFrameRate * breathHolderVal * field_of_view_share();
  const float keep = std::exp(-dt / kSwayReturnSeconds);
  swayX = engine::clamp((swayX + noisedeltaX * push) * keep, -kMaxSway, kMaxSway);
  swayY = engine::clamp((swayY + noisedeltaY * push) * keep, -kMaxSway, kMaxSway);
}

float FPSController::field_of_view_share() const {
  return FPSCamera ? std::min(FPSCamera->field_of_view / kScopeFieldOfView, 1.f) : 1.f;
}

void FPSController::turn() {
  const float scale = engine::time().time_scale();
  rotationXtemp += mouseDirection.x * sensitivityX * sensitivityXMult;
  rotationYtemp += mouseDirection.y * sensitivityY * sensitivityYMult;
  rotationX += (rotationXtemp - rotationX) / delayMouse * scale;
  rotationY += (rotationYtemp - rotationY) / delayMouse * scale;
  if (rotationX >= 360 || rotationX <= -360) rotationX = rotationXtemp = 0;
  rotationX = clamp_angle(rotationX, minimumX, maximumX);
  rotationY = clamp_angle(rotationY, minimumY, maximumY);
  rotationYtemp = clamp_angle(rotationYtemp, minimumY, maximumY);
  engine::Object& main = FPSmain ? *FPSmain : object();
  // The sway and the kick turn the view about the world's vertical and its
  // own horizontal axis, starting from where the parent faces with its roll
  // dropped: whatever its parent does, a sniper's view never rolls.
  const engine::Quat parent = main.parent() ? main.parent()->rotation() : engine::identity_rotation();
  const engine::Vec3 rest = parent * originalRotation * engine::vec::forward;
  const float rest_yaw = std::atan2(rest.x, rest.z) * kDegreesPerRadian;
  const float rest_pitch = -std::asin(engine::clamp(rest.y, -1.f, 1.f)) * kDegreesPerRadian;
  const engine::Quat world = engine::euler(rest_pitch - (rotationY + swayY + stunY), rest_yaw + rotationX + swayX, 0);
  main.set_local_rotation(glm::inverse(parent) * world);
}

float FPSController::shake_share() { return settings::reduced_shake() ? 0.2f : 1.f; }

void FPSController::fixed_update() { bob_camera(); }

void FPSController::bob_camera() {
  const float v = motor_speed() * 0.5f;
  float amplitude = 1, frequency = 0;
  if (v > 3) {
    amplitude = 2;
    frequency = 1.8f;
  } else if (v > 1) {
    frequency = 1;
  }
  const float step = engine::time().fixed_delta_time();
  localCameraRotationOffset = engine::lerp(localCameraRotationOffset, engine::vec::zero, step * 3);
  if (!FPSCamera) return;
  const float t = static_cast<float>(engine::time().time());
  engine::Object& cam = FPSCamera->object();
  amplitude *= shake_share();
  const engine::Vec3 bob{amplitude * std::sin(frequency * t * 5) * 0.2f,
                         amplitude * std::cos(frequency * t * 10) * 0.3f, 0};
  cam.set_local_position(engine::lerp(cam.local_position(), localCameraPositionTemp + bob, step * 3));
  // A kick nods or turns the camera; its roll part is dropped, so the horizon stays level.
  const engine::Vec3 kick{localCameraRotationOffset.x, localCameraRotationOffset.y, 0};
  const engine::Quat target = engine::euler(engine::euler_angles(localCameraRotationTemp) + kick);
  cam.set_local_rotation(engine::lerp(cam.local_rotation(), target, step * 3));
}

}  // namespace game
