/*
 * Looks up one clip's state at creation and sets its playing speed once.
 */
#include "util/animation_acc_time.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(animation_acc_time) {
  c.field<&Self::animation_name>("animation_name");
  c.field<&Self::anim_com>("anim_com");
}

void animation_acc_time::awake() {
  if (!anim_com) anim_com = object().get<engine::Animation>();
  engine::AnimationState* state = anim_com ? anim_com->state(animation_name) : nullptr;
  // A missing animation component and an unknown clip name both end here.
  if (!state) {
    engine::log::warning("animation_acc_time on " + object().name() + " finds no clip \"" + animation_name + "\"");
    return;
  }
  // Assigned, not multiplied: a state at speed 2 would also drop to 0.3.
  state->speed = 0.3f;
}

}  // namespace game
