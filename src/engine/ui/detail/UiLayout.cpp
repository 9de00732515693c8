/*
 * Flattens the canvas trees into one list of elements in drawing order, each with its transform,
 * its inverse and the clip inherited from scroll areas. Painting walks the list forwards and
 * raycast() backwards, so what is drawn last is hit first. The list holds plain object pointers
 * and describes the moment of the last build(). geometry() bypasses it and computes a single
 * object's place by climbing to its canvas.
 */
#include "engine/ui/detail/UiLayout.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {

// All four corners are mapped because a rotated rectangle can have its extremes at any of them; a
// 2 by 2 square turned 45 degrees gets bounds about 2.83 wide.
Rect ElementGeometry::screen_bounds() const {
  Vec2 lo{1e30f}, hi{-1e30f};
  for (Vec2 c : {rect.min, Vec2(rect.max().x, rect.min.y), rect.max(), Vec2(rect.min.x, rect.max().y)}) {
    Vec2 p = to_screen.apply(c);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

// Points outside give fractions below 0 or above 1. The tiny minimum size avoids dividing by zero
// for an empty rectangle.
Vec2 ElementGeometry::to_normalized(Vec2 screen) const {
  Vec2 local = to_screen.inverse().apply(screen);
  Vec2 size = glm::max(rect.size, Vec2(1e-6f));
  return (local - rect.min) / size;
}

ElementGeometry UiLayout::canvas_geometry(const Canvas& canvas) {
  ElementGeometry g;
  g.canvas_scale = canvas.scale_factor();
  g.rect = {{0, 0}, canvas.size()};
  g.to_screen = Affine2::scale(Vec2(g.canvas_scale));
  return g;
}

// Recurses up to the nearest canvas, then places each object inside its parent's rectangle on the
// way back. `out` is left untouched when the result is false.
bool UiLayout::geometry(const Object& o, ElementGeometry& out) {
  if (const Canvas* c = o.get<Canvas>()) {
    out = canvas_geometry(*c);
    return true;
  }
  ElementGeometry parent;
  if (!o.parent() || !geometry(*o.parent(), parent)) return false;
  ElementPlacement p = place_element(o, parent.rect);
  out.rect = p.rect;
  out.to_screen = parent.to_screen * p.to_parent;
  out.canvas_scale = parent.canvas_scale;
  return true;
}

void UiLayout::build(const std::vector<Canvas*>& canvases) {
  elements_.clear();
  for (Canvas* c : canvases) {
    Object& o = c->object();
    if (!o.active_in_hierarchy()) continue;
    ElementGeometry g = canvas_geometry(*c);
    elements_.push_back({&o, g, g.to_screen.inverse(), false, {}});
    for (Object* k : o.children()) visit(*k, g, false, {});
  }
}

void UiLayout::visit(Object& o, const ElementGeometry& parent, bool clipped, Rect clip) {
  if (!o.active_self() || o.get<Canvas>()) return;  // a canvas inside another is a root of its own
  // Must precede the visit to the children: this writes the anchors of the fill and handle, which
  // their own placement then reads.
  if (auto* s = o.get<Slider>(); s && s->is_active_and_enabled()) s->sync_visuals();
  ElementPlacement p = place_element(o, parent.rect);
  UiElement e;
  e.object = &o;
  e.geometry.rect = p.rect;
  e.geometry.to_screen = parent.to_screen * p.to_parent;
  e.geometry.canvas_scale = parent.canvas_scale;
  e.from_screen = e.geometry.to_screen.inverse();
  e.clipped = clipped;
  e.clip = clip;
  elements_.push_back(e);
  // The scroll area's own element keeps the outer clip; just its descendants get the narrower one.
  if (auto* sr = o.get<ScrollRect>(); sr && sr->clip && sr->is_active_and_enabled()) {
    Rect mine = e.geometry.screen_bounds();
    if (clipped) {
      Vec2 lo = glm::max(clip.min, mine.min), hi = glm::min(clip.max(), mine.max());
      // Nested clips intersect: 0..100 with 80..160 leaves 80..100. Clips that do not meet give
      // size zero, not a negative one.
      mine = {lo, glm::max(hi - lo, Vec2(0.f))};
    }
    clipped = true;
    clip = mine;
  }
  for (Object* k : o.children()) visit(*k, e.geometry, clipped, clip);
}

Object* UiLayout::raycast(Vec2 p) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    const UiElement& e = *it;
    if (e.clipped && !e.clip.contains(p)) continue;
    Vec2 local = e.from_screen.apply(p);
    // hit() takes fractions of the rectangle, so it does not depend on the element's size or
    // rotation.
    Vec2 n = (local - e.geometry.rect.min) / glm::max(e.geometry.rect.size, Vec2(1e-6f));
    for (auto& c : e.object->components()) {
      if (!c->class_info().is_a(Graphic::static_class()) || !c->is_active_and_enabled()) continue;
      auto* g = static_cast<Graphic*>(c.get());
      if (g->raycast_target && g->hit(n)) return e.object;
    }
  }
  return nullptr;
}

}  // namespace engine
