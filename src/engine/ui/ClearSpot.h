#pragma once
// Finding room on the screen for an interface element that must not cover
// anything the player needs: hints, tips and ads step aside for controls.
// Everything here is in screen pixels (origin bottom-left).
#include <optional>
#include <vector>

#include "engine/ui/Affine2.h"

namespace engine {

class Object;

// Whether two rectangles share more than an edge.
bool overlaps(const Rect& a, const Rect& b);

// The first of `corners` (bottom-left corners of a rectangle of `size`)
// whose rectangle lies inside `area` and overlaps none of `taken`.
std::optional<Vec2> first_clear(Vec2 size, const std::vector<Vec2>& corners, const Rect& area,
                                const std::vector<Rect>& taken);

// The nearest corner to `home` on a grid of `step` pixels through it whose
// rectangle of `size` lies inside `area` and overlaps none of `taken`: where
// to go when the preferred spot is taken. Searched ring by ring outward, so
// a spot close by is found at once.
std::optional<Vec2> nearest_clear(Vec2 size, Vec2 home, const Rect& area, const std::vector<Rect>& taken, float step);

// The screen rectangles of the shown children of `root` that are smaller
// than `largest` both ways (a stretched layer is no control), each grown by
// `margin`; `except` and everything under it is left out.
std::vector<Rect> child_rects(const Object& root, const Object* except, Vec2 largest, float margin);

// The screen rectangles of every shown, enabled button outside `except`.
std::vector<Rect> button_rects(const Object* except);

}  // namespace engine
