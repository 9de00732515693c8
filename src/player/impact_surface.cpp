#include "player/impact_surface.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(impact_surface) { c.field<&Self::kind>("kind"); }

surface_kind impact_surface::of(const engine::Object& hit) {
  for (const engine::Object* o = &hit; o; o = o->parent())
    if (auto* s = o->get<impact_surface>()) return s->kind;
  for (const char* tag : {"body", "head", "enemy_soldier", "dead_soldier"})
    if (hit.compare_tag(tag)) return surface_kind::none;
  if (hit.compare_tag("Enemy") || hit.compare_tag("explosion_barrel")) return surface_kind::metal;
  return surface_kind::dirt;
}

}  // namespace game
