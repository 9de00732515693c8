/*
 * Works in screen pixels and converts back to canvas units only to move the element. Each late
 * update collects the rectangles to avoid, works out where the element's box would be at home_,
 * takes that spot if clear or else the nearest clear one, and shifts the element there.
 */
#include "util/clear_of_controls.h"

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/ClearSpot.h"
#include "engine/ui/RectTransform.h"

namespace game {

FARSHOT_REGISTER(clear_of_controls) {
  c.field<&Self::keep_clear>("keep_clear");
  c.field<&Self::margin>("margin");
}

namespace {

// The element and its shown children, in screen pixels.
engine::Rect bounds(const engine::Object& o) {
  // Needs a RectTransform on the object; late_update checks that before calling.
  engine::Rect box = o.get<engine::RectTransform>()->screen_rect();
  for (const engine::Object* child : o.children()) {
    const auto* rt = child->get<engine::RectTransform>();
    if (!rt || !child->active_in_hierarchy()) continue;
    const engine::Rect r = rt->screen_rect();
    // An empty rectangle covers nothing, yet its position would still stretch the box.
    if (r.size.x <= 0 || r.size.y <= 0) continue;
    const engine::Vec2 lo = glm::min(box.min, r.min), hi = glm::max(box.max(), r.max());
    box = {lo, hi - lo};
  }
  return box;
}

}  // namespace

void clear_of_controls::start() {
  // Recorded once, before late_update moves the element; later positions are not taken for home.
  if (auto* rt = object().get<engine::RectTransform>()) home_ = rt->anchored_position();
}

void clear_of_controls::late_update() {
  auto* rt = object().get<engine::RectTransform>();
  if (!rt || rt->size.x <= 0) return;
  const engine::Rect own = rt->screen_rect();
  if (own.size.x <= 0) return;
  // An element 200 units wide drawn 300 pixels wide gives 1.5, so a margin of 8 units becomes 12
  // pixels.
  const float pixels_per_unit = own.size.x / rt->size.x;
  const engine::Vec2 screen{float(engine::screen::width()), float(engine::screen::height())};
  std::vector<engine::Rect> taken;
  for (const auto& root : keep_clear)
    if (root && root->active_in_hierarchy()) {
      auto rects = engine::child_rects(*root, &object(), screen * 0.5f, 0);
      taken.insert(taken.end(), rects.begin(), rects.end());
    }
  const engine::Vec2 m{margin * pixels_per_unit};
  const engine::Rect box = bounds(object());
  // Where the box would be with the element laid out at home, grown by the margin.
  const engine::Vec2 offset = (home_ - rt->anchored_position()) * pixels_per_unit;
  const engine::Vec2 home = box.min + offset - m, size = box.size + 2.f * m;
  const engine::Rect area{{0, 0}, screen};
  std::optional<engine::Vec2> spot = engine::first_clear(size, {home}, area, taken);
  if (!spot) spot = engine::nearest_clear(size, home, area, taken, m.x * 2);
  // Moves by the distance from the grown box's present corner to the chosen one. At scale 1.5, an
  // element at x 40 with home 10 has an offset of -45 pixels; if home is clear it moves -30 units,
  // back to 10.
  rt->set_anchored_position(rt->anchored_position() + (spot.value_or(home) - (box.min - m)) / pixels_per_unit);
}

}  // namespace game
