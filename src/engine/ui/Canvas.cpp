/*
 * Computes the scale between canvas units and screen pixels, and keeps the canvas registered with
 * the UISystem while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"

namespace engine {

FARSHOT_REGISTER(Canvas) {
  c.field<&Self::reference_resolution>("reference_resolution");
  c.field<&Self::match>("match", "0 (width) .. 1 (height), clamped");
  c.field<&Self::sort_order>("sort_order");
}

// Blends in log space: a 2560 x 800 screen with reference 1280 x 800 and match 0.5 gives logs 1
// and 0, blended to 0.5, so the scale is about 1.41. Clamping the reference to 1 avoids division
// by zero.
float Canvas::scale_factor() const {
  float rw = std::max(reference_resolution.x, 1.f), rh = std::max(reference_resolution.y, 1.f);
  float lw = std::log2(float(screen::width()) / rw);
  float lh = std::log2(float(screen::height()) / rh);
  return std::exp2(lw + (lh - lw) * std::clamp(match, 0.f, 1.f));
}

Vec2 Canvas::size() const { return Vec2(float(screen::width()), float(screen::height())) / scale_factor(); }

void Canvas::on_enable() {
  if (auto* ui = world().system<UISystem>()) ui->add_canvas(this);
}

void Canvas::on_disable() {
  if (auto* ui = world().system<UISystem>()) ui->remove_canvas(this);
}

}  // namespace engine
