#pragma once
// Vertical look by the "Mouse Y" axis, slower while "Aim" is held, with a
// recoil kick that the next frame applies.
#include "engine/scene/ClassBuilder.h"

namespace game {

class camerarotate : public engine::Component {
  FARSHOT_COMPONENT(camerarotate, engine::Component)
 public:
  float sensitivityY = 6;
  float minimumY = -70, maximumY = 70;
  float rotationY = 0;
  float aimSens = 2, normalSens = 6;
  float speed = 1;
  float smooth = 0.5f;

  void dorecoil(float r);
  void update() override;
};

}  // namespace game
