#pragma once
// Placement of an interface object inside its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle; when min and max
// differ the element stretches with its parent. `size` is added to the span
// of the anchors (so with equal anchors it is the element's size, and with
// stretched anchors 0 fills them and negative values leave margins). The
// object's own transform does the rest: its local position (x, y) is the
// anchored position (the pivot relative to the anchors' reference point), its
// local rotation about z and its local scale turn and scale the element about
// the pivot. Units are canvas units (pixels of the reference layout).
//
// An object under a canvas without this component fills its parent.
#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Affine2.h"

namespace engine {

class RectTransform : public Component {
  FARSHOT_COMPONENT(RectTransform, Component)
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100.f, 100.f};

  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 p);

  // Where the element is now (computed from its canvas down; empty when the
  // object is not under an active canvas).
  Rect screen_rect() const;      // bounds in screen pixels, origin bottom-left
  Vec2 screen_position() const;  // the pivot in screen pixels
  Vec2 canvas_position() const;  // the pivot in canvas units
};

// The element's rectangle in its own frame (origin at the pivot) and the map
// from that frame to its parent's frame.
struct ElementPlacement {
  Rect rect;
  Affine2 to_parent;
};

// Places an object (with or without a RectTransform) in a parent rectangle.
ElementPlacement place_element(const Object& object, const Rect& parent_rect);

}  // namespace engine
