/*
 * Keeps the pitch in rotationY, which both the recoil and the look input add to; update then
 * limits it and writes it to the object.
 */
#include "player/camerarotate.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {

FARSHOT_REGISTER(camerarotate) {
  c.field<&Self::sensitivityY>("sensitivityY");
  c.field<&Self::minimumY>("minimumY");
  c.field<&Self::maximumY>("maximumY");
  c.field<&Self::aimSens>("aimSens");
  c.field<&Self::normalSens>("normalSens");
  c.field<&Self::speed>("speed");
  c.field<&Self::smooth>("smooth");
  c.handler<&Self::dorecoil>("dorecoil");
}

// Scaled by the frame time: r = 5 in a 0.02 second frame adds 2 degrees.
void camerarotate::dorecoil(float r) { rotationY += engine::time().delta_time() * r * 20; }

void camerarotate::update() {
  if (engine::input::button("Aim")) {
    engine::log::info("zooming");
    sensitivityY = aimSens;
  } else {
    sensitivityY = normalSens;
  }
  rotationY += engine::input::axis("Mouse Y") * sensitivityY * smooth * (engine::time().delta_time() * speed);
  // Clamping the sum keeps a recoil kick inside the limits too.
  rotationY = engine::clamp(rotationY, minimumY, maximumY);
  const engine::Vec3 e = object().local_euler_angles();
  object().set_local_euler_angles({-rotationY, e.y, 0});
}

}  // namespace game
