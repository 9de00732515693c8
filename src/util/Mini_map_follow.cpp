/*
 * Works in two independent steps: fit_to_frame decides whether and where on the screen the camera
 * draws, then its object follows the player. A missing player skips only the second step.
 */
#include "util/Mini_map_follow.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "player/Gun.h"

namespace game {

FARSHOT_REGISTER(Mini_map_follow) {
  c.field<&Self::player>("player");
  c.field<&Self::frame>("frame");
}

void Mini_map_follow::late_update() {
  fit_to_frame();
  if (!player) return;
  const engine::Vec3 p = player->position();
  object().set_position({p.x, object().position().y, p.z});
  object().set_rotation(engine::euler(90, player->euler_angles().y, 0));
}

void Mini_map_follow::fit_to_frame() {
  auto* camera = object().get<engine::Camera>();
  if (!frame || !camera) return;
  // Through the scope the map would be a black square in the lens's border.
  if (frame->active_self() == Gun::Zooming) frame->set_active(!Gun::Zooming);
  const auto* rt = frame->get<engine::RectTransform>();
  // Also false when a parent of the frame is hidden, which its own active flag would not show.
  const bool shown = rt && frame->active_in_hierarchy();
  if (camera->enabled() != shown) camera->set_enabled(shown);
  const float w = float(engine::screen::width()), h = float(engine::screen::height());
  if (!shown || w <= 0 || h <= 0) return;
  const engine::Rect r = rt->screen_rect();
  // The viewport is in fractions of the screen: a frame 400 pixels wide starting at x 1200 on a
  // 1600-pixel screen gives x 0.75 and width 0.25.
  camera->viewport = {r.min.x / w, r.min.y / h, r.size.x / w, r.size.y / h};
}

}  // namespace game
