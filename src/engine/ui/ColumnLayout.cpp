/*
 * Walks the active children in order, placing each below the previous one by a running offset.
 */
#include "engine/ui/ColumnLayout.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

FARSHOT_REGISTER(ColumnLayout) { c.field<&Self::spacing>("spacing"); }

void ColumnLayout::arrange() {
  float y = 0;
  for (Object* child : object().children()) {
    if (!child->active_self()) continue;
    auto* rt = child->get<RectTransform>();
    if (!rt) continue;
    rt->anchor_min.y = rt->anchor_max.y = 1;
    rt->pivot.y = 1;
    // Offsets go down as negative y: heights 40 and 30 with spacing 10 put the first two children
    // at 0 and -50.
    rt->set_anchored_position({rt->anchored_position().x, -y});
    y += rt->size.y + spacing;
  }
}

}  // namespace engine
