/*
 * Forwards the number unchanged to `obj`, or logs a warning and drops it when no target is set.
 */
#include "util/texture_no.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(texture_no) {
  c.field<&Self::obj>("obj");
  c.handler<&Self::texture_is>("texture_is");
}

void texture_no::texture_is(int no) {
  if (!obj) {
    engine::log::warning("texture_no on " + object().name() + " has no obj to send change_tex to");
    return;
  }
  obj->send_message("change_tex", no);
}

}  // namespace game
