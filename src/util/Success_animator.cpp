/*
 * Runs its whole sequence again on every enabling and skips unset references, so a scene may leave
 * out the animators, the hidden objects or the label.
 */
#include "util/Success_animator.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(Success_animator) {
  c.field<&Self::anim>("anim");
  c.field<&Self::disable>("disable");
  c.field<&Self::level_obj>("level_obj");
}

void Success_animator::on_enable() {
  for (auto& a : anim)
    if (a) a->set_bool("Parent_active", true);
  for (auto& o : disable)
    if (o) o->set_active(false);
  if (level_obj) level_obj->set_active(true);
  // Without an audio source on this object the panel opens silently.
  if (auto* source = object().get<engine::AudioSource>()) source->play();
}

}  // namespace game
