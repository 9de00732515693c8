#pragma once
// The player's helicopter on a static level: it holds its place, level.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class heli_static_movement : public engine::Component {
  FARSHOT_COMPONENT(heli_static_movement, engine::Component)
 public:
  engine::Ref<engine::Object> trans;  // its own object unless the scene says otherwise

  void awake() override;
  void start() override;
};

}  // namespace game
