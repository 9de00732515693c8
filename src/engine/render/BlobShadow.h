#pragma once
// A cheap stand-in for a cast shadow: a soft dark patch on the ground below
// its object, drawn by the renderer's effects pass. It lies at the object's
// own height (`on` "self": a standing thing whose object sits at its feet),
// at its root's height ("root": a body part that falls with a ragdoll, the
// patch following it over the ground) or at a fixed world height ("world",
// `ground_height`: things that fly). It turns with the object about the
// vertical, stretches away from the sun over the ground its `height` (how
// tall the thing is) shades, and fades as the object rises above the ground.
//
//   {"type": "BlobShadow", "size": [0.9, 0.9]}                      a soldier
//   {"type": "BlobShadow", "size": [4, 6], "box": true, "height": 3} a building
#include "engine/scene/ClassBuilder.h"

namespace engine {

enum class ShadowLevel { self, root, world };
template <>
struct EnumNames<ShadowLevel> {
  static constexpr const char* names[] = {"self", "root", "world"};
};

class BlobShadow : public Component {
  FARSHOT_COMPONENT(BlobShadow, Component)
 public:
  // Across (the object's x) and along (its z), and the patch centre's offset,
  // in the object's own units: its scale applies.
  Vec2 size{1.f, 1.f};
  Vec2 offset{0.f, 0.f};
  bool box = false;  // a soft rectangle instead of a disc
  float strength = 0.45f;
  float height = 1.f;
  ShadowLevel on = ShadowLevel::self;
  float ground_height = 0;
  float fade_height = 30;  // metres above the ground at which the patch is gone

  // The patch this frame: centre on the ground and its two half axes, and
  // its opacity (0 when nothing should be drawn). `light` is the way the
  // sunlight travels.
  struct Patch {
    Vec3 center, half_across, half_along;
    float opacity;
  };
  Patch patch(const Vec3& light) const;
};

}  // namespace engine
