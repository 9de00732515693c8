#pragma once
// A directional light: it shines along its object's forward (+Z) with a
// colour and intensity. The renderer lights the scene with the first enabled
// Light it finds; without one it uses the sun of the render settings.
#include "engine/scene/ClassBuilder.h"

namespace engine {

class World;

class Light : public Component {
  FARSHOT_COMPONENT(Light, Component)
 public:
  Color color{1.f};
  float intensity = 1.f;

  Vec3 direction() const;
  // The enabled light of the running scene that lights it (the first to be
  // enabled of those enabled now), or null.
  static Light* main();
  static Light* main(World& world);
};

}  // namespace engine
