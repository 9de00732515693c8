#pragma once
// What the launchers and the projectiles they fire share: who shot, what the
// shot is locked on to and which tags can be locked on to.
#include <string>
#include <vector>

#include "core/Tags.h"
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class WeaponBase : public engine::Component {
  FARSHOT_COMPONENT(WeaponBase, engine::Component)
 public:
  engine::Ref<engine::Object> Owner;
  engine::Ref<engine::Object> Target;
  std::vector<engine::Tag> TargetTag{tags::kEnemy};
  bool RigidbodyProjectile = false;
  engine::Vec3 TorqueSpeedAxis{0.f};  // degrees per second given to TorqueObject by each shot
  engine::Ref<engine::Object> TorqueObject;

 protected:
  // Cosine between the forward and the direction from this object to o.
  float facing(const engine::Object& o) const;
};

}  // namespace game
