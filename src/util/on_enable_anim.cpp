/*
 * Uses the Animation on its own object, fetched in awake, which must run before on_enable checks
 * it for the clip.
 */
#include "util/on_enable_anim.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(on_enable_anim) {
  c.field<&Self::anim>("anim");
  c.field<&Self::anim_name>("anim_name");
  c.routine<&Self::wait_for_animation>("wait_for_animation");
}

void on_enable_anim::awake() { anim = object().get<engine::Animation>(); }

void on_enable_anim::on_enable() {
  if (!anim || !anim->has_clip(anim_name)) {
    engine::log::warning("on_enable_anim on " + object().name() + " has no clip \"" + anim_name + "\"");
    // No routine is started here, so an object without its clip stays visible.
    return;
  }
  anim->cross_fade(anim_name);
  start_routine("wait_for_animation");
}

engine::Routine on_enable_anim::wait_for_animation() {
  const engine::AnimationState* clip = anim ? anim->state(anim_name) : nullptr;
  // Looked up again when the routine runs; a missing state means a zero wait before hiding.
  co_await engine::wait_seconds(clip ? clip->length() : 0.f);
  object().set_active(false);
}

}  // namespace game
