/*
 * Decides what a shot struck: an impact_surface on the object or its nearest ancestor wins, and
 * tags are the fallback.
 */
#include "player/impact_surface.h"

#include "core/Tags.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(impact_surface) { c.field<&Self::kind>("kind"); }

surface_kind impact_surface::of(const engine::Object& hit) {
  for (const engine::Object* o = &hit; o; o = o->parent())
    if (auto* s = o->get<impact_surface>()) return s->kind;
  // Unlike the search above, the tags are tested on the hit object alone, so an untagged child of
  // a tagged parent counts as dirt.
  for (engine::Tag tag : {tags::kBody, tags::kHead, tags::kEnemySoldier, tags::kDeadSoldier})
    if (hit.compare_tag(tag)) return surface_kind::none;
  if (hit.compare_tag(tags::kEnemy) || hit.compare_tag(tags::kExplosionBarrel)) return surface_kind::metal;
  return surface_kind::dirt;
}

}  // namespace game
