/*
 * Takes the current sky and draws a speed in awake, overriding any preset values.
 */
#include "util/sky_box_rotation.h"

#include "engine/base/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Time.h"

namespace game {

FARSHOT_REGISTER(sky_box_rotation) {
  c.field<&Self::skybox>("skybox");
  c.field<&Self::speed>("speed");
}

void sky_box_rotation::awake() {
  skybox = engine::RenderSettings::current().sky;
  speed = engine::random().range(-3.5f, 3.5f);
}

void sky_box_rotation::update() {
  // Computed from total time, not accumulated: speed 2 at 100 s gives 200.
  if (skybox) skybox->set_float("_Rotation", static_cast<float>(engine::time().time()) * speed);
}

}  // namespace game
