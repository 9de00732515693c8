#pragma once
// Scene-wide look: ambient light, exponential fog, the sky and the sun used
// when the scene has no enabled Light. Scene files set them in their
// settings section "render"; a scene without the section gets the defaults.
// Game code changes them at run time through current(), e.g. the mission
// start picking a level's sky, ambient colour and fog density.
#include "engine/base/DataNode.h"
#include "engine/base/Math.h"
#include "engine/render/SkyMaterial.h"

namespace engine {

class RenderSettings {
 public:
  Color ambient_color{0.56f, 0.61f, 0.67f, 1.f};
  bool fog = false;
  Color fog_color{0.79f, 0.86f, 0.9f, 1.f};
  // Fraction of light lost per unit of distance: exp(-density * distance)
  // of a surface's colour remains. [Limit: >= 0]
  float fog_density = 0.01f;
  Sky sky;                              // null: the camera's background colour shows instead
  Vec3 sun_rotation{50.f, -30.f, 0.f};  // Euler degrees; the light travels along its +Z
  Color sun_color{1.f, 0.95f, 0.86f, 1.f};
  float sun_intensity = 1.f;

  RenderSettings();
  static RenderSettings& current();
  // Back to the defaults (what a scene without the section gets).
  void reset();
  // Reads a "render" section over the defaults (see docs/data-formats.md).
  void apply(const DataNode& section);
  // The gradient sky used by default; shared, made in code.
  static Sky default_sky();
};

}  // namespace engine
