#pragma once
// What every impact component carries: its effect, who fired it, how much it
// hurts and which tags it is meant for.
#include <string>
#include <vector>

#include "core/Tags.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace game {

class DamageBase : public engine::Component {
  FARSHOT_COMPONENT(DamageBase, engine::Component)
 public:
  engine::Template Effect;
  engine::Ref<engine::Object> Owner;
  int Damage = 20;
  std::vector<engine::Tag> TargetTag{tags::kEnemy};
};

}  // namespace game
