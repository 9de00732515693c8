/*
 * Finds the Animation on its own object in awake; without one, fade_in does nothing.
 */
#include "menus/fade.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(fade) {
  c.field<&Self::anim_name>("anim_name");
  c.handler<&Self::fade_in>("fade_in");
}

void fade::awake() { anim = object().get<engine::Animation>(); }

void fade::fade_in() {
  if (anim) anim->cross_fade(anim_name);
}

}  // namespace game
