/*
 * A tagged marker replaces a preset `look`; with no marker found, the preset one is faced.
 */
#include "util/lookat.h"

#include "core/Tags.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(lookat) { c.field<&Self::look>("look"); }

void lookat::awake() {
  if (engine::Object* marker = engine::find_with_tag(tags::kLook)) look = marker;
  if (look) object().look_at(look->position());
}

}  // namespace game
