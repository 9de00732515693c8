#pragma once
// The player's first-person view controller: turns FPSmain by the aim input
// with breathing noise and a decaying pitch kick (stun), eases the camera's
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
  void turn();
  void bob_camera();
};

// One step of the breathing noise shared by the look components.
void noise_step(float& delta_x, float& delta_y, float noise_x, float noise_y);

}  // namespace game
