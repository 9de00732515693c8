#pragma once
// The player's first-person view controller: turns FPSmain by the aim input
// with the scope's breathing sway (a wander around the aim point) and a
// decaying pitch kick (stun), eases the camera's
// kick back and bobs it with the player's speed, and switches the gun-view
// camera. The character motor it talks to is kept here as its speed source
// (a Rigidbody on the player, when there is one) and the values handed to it.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace game {

class FPSController : public engine::Component {
  FARSHOT_COMPONENT(FPSController, engine::Component)
 public:
  engine::Ref<engine::Rigidbody> motor;
  engine::Vec2 mouseDirection{0.f};
  engine::Ref<engine::Camera> FPSCamera;
  engine::Ref<engine::Object> FPSmain;
  engine::Ref<engine::Camera> GunView;
  float sensitivityXMult = 1, sensitivityYMult = 1;
  float sensitivityX = 15, sensitivityY = 15;
  float minimumX = -360, maximumX = 360;
  float minimumY = -60, maximumY = 60;
  float delayMouse = 3;
  float noiseX = 0.1f, noiseY = 0.1f;
  bool Noise = false;
  float rotationX = 0, rotationY = 0, rotationXtemp = 0, rotationYtemp = 0;
  engine::Quat originalRotation{1, 0, 0, 0};
  float noisedeltaX = 0, noisedeltaY = 0;
  // The breathing sway now, degrees off the aim point (yaw, pitch).
  float swayX = 0, swayY = 0;
  float stunY = 0;
  float breathHolderValtarget = 1, breathHolderVal = 1;
  engine::Vec3 direction{0.f};
  engine::Vec3 rotationDif{0.f}, positionDif{0.f}, lastRotation{0.f};
  engine::Vec3 localCameraPositionTemp{0.f};
  engine::Quat localCameraRotationTemp{1, 0, 0, 0};
  engine::Vec3 localCameraRotationOffset{0.f};
  // What the motor was handed.
  float boost_factor = 1;
  bool jumping = false;

  void Aim(engine::Vec2 v) { mouseDirection = v; }
  // Kicks, and the camera's bob, are a fifth as strong with the player's reduced camera shake.
  void CameraForceRotation(engine::Vec3 v) { localCameraRotationOffset = v * shake_share(); }
  void Stun(float v) { stunY = v * shake_share(); }
  static float shake_share();
  void Holdbreath(float v) { breathHolderValtarget = v; }
  void HideGun(bool v);
  void Boost(float v) { boost_factor = v; }
  void Move(engine::Vec3 v);
  void Jump(bool v) { jumping = v; }
  // The motor's speed: its body's velocity, 0 without one.
  float motor_speed() const;

  void start() override;
  void update() override;
  void fixed_update() override;

 private:
  void sway_step(float dt);
  // The camera's view as a share of the scope's widest (at most 1).
  float field_of_view_share() const;
  void turn();
  void bob_camera();
};

// The frame rate the noise's per-frame steps are written for.
inline constexpr float kNoiseFrameRate = 60;
// Seconds in which the sway falls back 63 % of the way to the aim point.
inline constexpr float kSwayReturnSeconds = 0.8f;
// The sway never leaves the aim point by more than this, in degrees.
inline constexpr float kMaxSway = 1.5f;
// The scope's widest view, degrees: the sway's size is set for it.
inline constexpr float kScopeFieldOfView = 40;

// One step of the breathing noise over dt seconds of game time.
void noise_step(float& delta_x, float& delta_y, float noise_x, float noise_y, float dt);

}  // namespace game
