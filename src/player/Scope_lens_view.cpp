/*
 * Recomputes the camera's scissor every frame, starting from the full view so that a hidden or
 * missing lens undoes the crop.
 */
#include "player/Scope_lens_view.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

FARSHOT_REGISTER(Scope_lens_view) { c.field<&Self::lens>("lens"); }

void Scope_lens_view::late_update() {
  auto* camera = object().get<engine::Camera>();
  if (!camera) return;
  engine::ViewportRect drawn;  // the whole screen
  const auto* rt = lens ? lens->get<engine::RectTransform>() : nullptr;
  const float w = float(engine::screen::width()), h = float(engine::screen::height());
  if (rt && lens->active_in_hierarchy() && w > 0 && h > 0) {
    const engine::Rect r = rt->screen_rect();
    // Pixels become shares of the screen: a lens 480 wide on a 1920 wide screen gets 0.25.
    drawn = {r.min.x / w, r.min.y / h, r.size.x / w, r.size.y / h};
  }
  camera->scissor = drawn;
}

}  // namespace game
