#include "engine/render/Light.h"

#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER(Light) {
  c.field<&Self::color>("color");
  c.field<&Self::intensity>("intensity");
}

Vec3 Light::direction() const { return object().forward(); }

Light* Light::main() {
  for (Light* l : world().find_all_components<Light>())
    if (l->is_active_and_enabled()) return l;
  return nullptr;
}

}  // namespace engine
