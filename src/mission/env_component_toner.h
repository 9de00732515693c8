#pragma once
// Lightens a level at start: no renderer casts or receives shadows, and no
// triangle-mesh collider is left (the level's physics uses its simple
// colliders; the navigation mesh was built from the full geometry at load).
#include "engine/scene/ClassBuilder.h"

namespace game {

class env_component_toner : public engine::Component {
  FARSHOT_COMPONENT(env_component_toner, engine::Component)
 public:
  void start() override;
};

}  // namespace game
