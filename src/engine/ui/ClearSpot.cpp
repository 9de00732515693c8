/*
 * Tests candidate positions for a rectangle against an allowed area and a list of occupied
 * rectangles. first_clear does the testing, while nearest_clear generates candidates in growing
 * square rings around a preferred spot and hands it one ring at a time. child_rects and
 * button_rects gather screen rectangles from live objects, in a form that can be passed as
 * `taken`.
 */
#include "engine/ui/ClearSpot.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool inside(const Rect& r, const Rect& area) {
  constexpr float kSlack = 0.5f;  // rounding of laid-out pixels
  return r.min.x >= area.min.x - kSlack && r.min.y >= area.min.y - kSlack && r.max().x <= area.max().x + kSlack &&
         r.max().y <= area.max().y + kSlack;
}

// An object counts as under itself. A null root never matches, which lets child_rects pass a null
// `except` without a guard.
bool under(const Object& o, const Object* root) {
  for (const Object* p = &o; p; p = p->parent())
    if (p == root) return true;
  return false;
}

Rect grown(const Rect& r, float margin) { return {r.min - Vec2(margin), r.size + Vec2(2 * margin)}; }

}  // namespace

// Strict comparisons let neighbours touch: spans 0..10 and 10..20 do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

std::optional<Vec2> first_clear(Vec2 size, const std::vector<Vec2>& corners, const Rect& area,
                                const std::vector<Rect>& taken) {
  for (const Vec2& c : corners) {
    const Rect r{c, size};
    if (!inside(r, area)) continue;
    if (std::none_of(taken.begin(), taken.end(), [&](const Rect& t) { return overlaps(r, t); })) return c;
  }
  return std::nullopt;
}

std::optional<Vec2> nearest_clear(Vec2 size, Vec2 home, const Rect& area, const std::vector<Rect>& taken, float step) {
  if (step <= 0) return first_clear(size, {home}, area, taken);
  const Vec2 reach = glm::max(glm::abs(area.min - home), glm::abs(area.max() - home));
  // Enough rings to reach the farthest side of the area: with home (100, 50), an area from (0, 0)
  // to (800, 600) and step 50, the reach is 700 by 550, giving 14 rings.
  const int rings = int(std::ceil(std::max(reach.x, reach.y) / step));
  std::vector<Vec2> ring;
  for (int r = 0; r <= rings; ++r) {
    ring.clear();
    for (int i = -r; i <= r; ++i) {
      ring.push_back(home + Vec2(float(i), float(-r)) * step);
      // Ring 0 is the single point `home`, so the opposite row is skipped there to avoid adding it
      // twice.
      if (r > 0) ring.push_back(home + Vec2(float(i), float(r)) * step);
    }
    // The side columns leave out the corners, which the rows above already added; ring 1 thus has
    // 6 + 2 = 8 points.
    for (int j = -r + 1; j <= r - 1; ++j) {
      ring.push_back(home + Vec2(float(-r), float(j)) * step);
      ring.push_back(home + Vec2(float(r), float(j)) * step);
    }
    // A ring is square, so its edge middles lie closer than its corners and must be tried first.
    std::stable_sort(ring.begin(), ring.end(),
                     [&](const Vec2& a, const Vec2& b) { return glm::length(a - home) < glm::length(b - home); });
    if (auto spot = first_clear(size, ring, area, taken)) return spot;
  }
  return std::nullopt;
}

std::vector<Rect> child_rects(const Object& root, const Object* except, Vec2 largest, float margin) {
  std::vector<Rect> out;
  for (const Object* child : root.children()) {
    // Also skips a child that contains `except`, since its rectangle would otherwise block the
    // element's own surroundings.
    if (!child->active_in_hierarchy() || (except && under(*except, child)) || under(*child, except)) continue;
    const auto* rt = child->get<RectTransform>();
    if (!rt) continue;
    const Rect r = rt->screen_rect();
    if (r.size.x <= 0 || r.size.y <= 0 || r.size.x >= largest.x || r.size.y >= largest.y) continue;
    out.push_back(grown(r, margin));
  }
  return out;
}

std::vector<Rect> button_rects(const Object* except) {
  std::vector<Rect> out;
  for (Button* b : world().live_components<Button>()) {
    if (!b->interactable || (except && under(b->object(), except))) continue;
    const auto* rt = b->object().get<RectTransform>();
    if (!rt) continue;
    const Rect r = rt->screen_rect();
    if (r.size.x > 0 && r.size.y > 0) out.push_back(r);
  }
  return out;
}

}  // namespace engine
