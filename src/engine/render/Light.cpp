/*
 * Lights a scene from a Light component's object, taking the first of the world's live ones; an
 * empty list yields null.
 */
#include "engine/render/Light.h"

#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER(Light) {
  c.field<&Self::color>("color");
  c.field<&Self::intensity>("intensity");
}

Vec3 Light::direction() const { return object().forward(); }

Light* Light::main() { return main(world()); }

Light* Light::main(World& w) {
  auto lights = w.live_components<Light>();
  return lights.empty() ? nullptr : *lights.begin();
}

}  // namespace engine
