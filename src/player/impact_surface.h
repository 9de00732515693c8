#pragma once
// What a shot meets when it lands on this object or anything below it:
// dust and grit (dirt, sand, stone, sandbags), sparks (metal) or splinters
// (wood). Objects without one are judged by their tag: vehicles and barrels
// ring as metal, soldiers bleed (their own damage shows it), the rest is dirt.
#include "engine/scene/ClassBuilder.h"

namespace game {

enum class surface_kind { dirt, metal, wood, none };

class impact_surface : public engine::Component {
  FARSHOT_COMPONENT(impact_surface, engine::Component)
 public:
  surface_kind kind = surface_kind::dirt;

  // The surface of a hit object: the nearest impact_surface at or above it,
  // else by its tag.
  static surface_kind of(const engine::Object& hit);
};

}  // namespace game

template <>
struct engine::EnumNames<game::surface_kind> {
  static constexpr const char* names[] = {"dirt", "metal", "wood", "none"};
};
