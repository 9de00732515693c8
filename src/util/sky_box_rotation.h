#pragma once
// Slowly turns the scene's sky at a speed drawn once in [-3.5, 3.5] degrees
// per second of game time, so each visit shows a different drift.
#include "engine/render/SkyMaterial.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class sky_box_rotation : public engine::Component {
  FARSHOT_COMPONENT(sky_box_rotation, engine::Component)
 public:
  engine::Sky skybox;
  float speed = 0;

  void awake() override;
  void update() override;
};

}  // namespace game
