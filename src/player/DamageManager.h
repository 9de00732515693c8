#pragma once
// Hit points of an object that impacts can destroy (a wall, a crate, a
// vehicle's wreck). Below 1 it leaves its Effect (under the object named
// "parent" when there is one) and is removed, once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace game {

class DamageManager : public engine::Component {
  FARSHOT_COMPONENT(DamageManager, engine::Component)
 public:
  engine::Ref<engine::Object> parent;
  std::vector<engine::AudioClip> HitSound;
  engine::Template Effect;
  int HP = 100;

  void start() override;

  void ApplyDamage(int amount);
  void Dead();
};

}  // namespace game
