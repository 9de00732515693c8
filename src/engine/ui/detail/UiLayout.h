#pragma once
// Where every interface element of the active canvases is this frame, in
// drawing order (canvases by sort order, then each tree depth-first; later
// is on top), and which element a screen point hits.
#include <vector>

#include "engine/ui/Affine2.h"

namespace engine {

class Object;
class Canvas;

struct ElementGeometry {
  Affine2 to_screen;  // from the element's frame (origin at its pivot)
  Rect rect;          // in the element's frame
  float canvas_scale = 1;

  Rect screen_bounds() const;
  // A screen point as fractions (0..1) of the rectangle.
  Vec2 to_normalized(Vec2 screen) const;
};

struct UiElement {
  Object* object = nullptr;
  ElementGeometry geometry;
  Affine2 from_screen;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
};

class UiLayout {
 public:
  // Lays out the trees of the given canvases (in the order given).
  void build(const std::vector<Canvas*>& canvases);
  const std::vector<UiElement>& elements() const { return elements_; }

  // The object of the topmost active raycast-target graphic under the
  // point, or null.
  Object* raycast(Vec2 screen) const;

  // One object's geometry computed now, from its canvas down; false when no
  // canvas is above it.
  static bool geometry(const Object& object, ElementGeometry& out);
  static ElementGeometry canvas_geometry(const Canvas& canvas);

 private:
  void visit(Object& o, const ElementGeometry& parent, bool clipped, Rect clip);
  std::vector<UiElement> elements_;
};

}  // namespace engine
