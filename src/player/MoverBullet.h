#pragma once
// A physics-driven bullet: driven along its forward at Speed (or, with
// RigidbodyProjectile, left to its push and turned along its flight), and
// removed Lifetime seconds after it was fired.
#include "engine/scene/ClassBuilder.h"
#include "player/WeaponBase.h"

namespace game {

class MoverBullet : public WeaponBase {
  FARSHOT_COMPONENT(MoverBullet, WeaponBase)
 public:
  int Lifetime = 0;
  float Speed = 80;
  float SpeedMax = 80;
  float SpeedMult = 1;

  void awake() override;
  void fixed_update() override;
};

}  // namespace game
