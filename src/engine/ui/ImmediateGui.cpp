/*
 * Stretches the reference layout to the screen with a separate factor for each axis, so
 * proportions change with the aspect ratio.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/scene/Object.h"

#include "engine/base/Screen.h"

namespace engine {

FARSHOT_REGISTER(ImmediateGui) {}

Vec2 ImmediateGui::reference_scale() {
  return {float(screen::width()) / screen::kReferenceWidth, float(screen::height()) / screen::kReferenceHeight};
}

Vec4 ImmediateGui::scaled(Vec4 r) {
  Vec2 s = reference_scale();
  return {r.x * s.x, r.y * s.y, r.z * s.x, r.w * s.y};
}

}  // namespace engine
