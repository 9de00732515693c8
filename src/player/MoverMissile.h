#pragma once
// A fired missile: flies along its forward, turns toward its Target, and
// with Seeker set looks for the nearest target ahead of it after
// DurationLock frames. It detonates (its Damage's Active) half a second
// before its LifeTime ends and is removed at the end in any case.
//
// Velocity per physics step is forward x Speed x step length plus Noise, so
// Speed is in units per second per second-of-step: a Speed of 5000 at the
// 0.02 s step flies 100 units a second.
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "player/WeaponBase.h"

namespace game {

class MoverMissile : public WeaponBase {
  FARSHOT_COMPONENT(MoverMissile, WeaponBase)
 public:
  float Damping = 3;
  float Speed = 80;
  float SpeedMax = 80;
  float SpeedMult = 1;
  engine::Vec3 Noise{20, 20, 20};
  float TargetLockDirection = 0.5f;  // minimum cosine
  int DistanceLock = 70;
  int DurationLock = 40;  // frames before the search starts
  bool Seeker = false;
  float LifeTime = 5;
  bool locked = false;
  int timetorock = 0;
  float timeCount = 0;

  // Seconds before the end of LifeTime at which the missile goes off.
  static constexpr float kDetonateEarly = 0.5f;

  void awake() override;
  void update() override;
  void fixed_update() override;

  // The point a missile steers at: high on the target's box collider, else its position.
  static engine::Vec3 aim_point(const engine::Object& target);

 private:
  void home();
  void search();
};

}  // namespace game
