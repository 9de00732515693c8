/*
 * Turns anchors, pivot, size and the object's own transform into a rectangle and a map to the
 * parent. place_element() does this for one object in a given parent rectangle; the screen and
 * canvas queries ask UiLayout for the geometry at each call and return zeros when it has none.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/detail/UiLayout.h"

namespace engine {

FARSHOT_REGISTER(RectTransform) {
  c.field<&Self::anchor_min>("anchor_min");
  c.field<&Self::anchor_max>("anchor_max");
  c.field<&Self::pivot>("pivot");
  c.field<&Self::size>("size");
}

Vec2 RectTransform::anchored_position() const {
  const Vec3& p = object().local_position();
  return {p.x, p.y};
}

void RectTransform::set_anchored_position(Vec2 p) {
  Vec3 l = object().local_position();
  // Depth is kept, since the anchored position covers only x and y.
  object().set_local_position({p.x, p.y, l.z});
}

Rect RectTransform::screen_rect() const {
  ElementGeometry g;
  if (!UiLayout::geometry(object(), g)) return {};
  return g.screen_bounds();
}

Vec2 RectTransform::screen_position() const {
  ElementGeometry g;
  return UiLayout::geometry(object(), g) ? g.to_screen.apply({0, 0}) : Vec2(0.f);
}

Vec2 RectTransform::canvas_position() const {
  ElementGeometry g;
  return UiLayout::geometry(object(), g) ? g.to_screen.apply({0, 0}) / g.canvas_scale : Vec2(0.f);
}

ElementPlacement place_element(const Object& o, const Rect& parent) {
  // These defaults make an object without a RectTransform fill its parent.
  Vec2 amin{0.f}, amax{1.f}, pivot{0.5f}, extra{0.f};
  if (const auto* rt = o.get<RectTransform>()) {
    amin = rt->anchor_min;
    amax = rt->anchor_max;
    pivot = rt->pivot;
    extra = rt->size;
  }
  Vec2 lo = parent.min + amin * parent.size;
  Vec2 hi = parent.min + amax * parent.size;
  // With anchors 0 and 1 in a parent 800 wide, a size of -40 gives 760, leaving 20 on each side at
  // a centred pivot.
  Vec2 size = (hi - lo) + extra;
  const Vec3& lp = o.local_position();
  Vec2 pivot_at = lo + (hi - lo) * pivot + Vec2(lp.x, lp.y);
  // The turn about z: where the rotation takes the x axis.
  Vec3 x = o.local_rotation() * Vec3(1, 0, 0);
  float degrees = std::atan2(x.y, x.x) * kRad2Deg;
  const Vec3& s = o.local_scale();
  ElementPlacement out;
  // Starting at -pivot * size puts the frame's origin on the pivot.
  out.rect = {-pivot * size, size};
  out.to_parent = Affine2::translate(pivot_at) * Affine2::rotate(degrees) * Affine2::scale({s.x, s.y});
  return out;
}

}  // namespace engine
