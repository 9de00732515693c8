#pragma once
// Moving through the interface with a gamepad: the d-pad or the left stick
// moves a highlight to the nearest control in that direction, A presses it,
// and left and right change a highlighted slider's value. Only the controls a
// tap would reach take the highlight: shown, interactable, and on top at
// their middle (a panel over them hides them). While the highlighted control
// is out of reach (its panel closed), the next one comes from where a panel
// starts: its button marked `focus_first`, else the topmost, leftmost one.
// The highlight shows while the gamepad is in use. The game suspends the
// navigation while it uses the gamepad itself (a mission being played).
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Affine2.h"

struct ImDrawList;

namespace engine {

class Object;
class Button;
class Slider;
class UiLayout;

class FocusNavigator {
 public:
  // After the layout of a frame: reads the gamepad and moves or presses.
  void update(const UiLayout& layout);
  // The highlight, over the canvases (ImGui's top-left pixels).
  void draw(ImDrawList& list, float screen_height) const;

  void set_suspended(bool suspended) { suspended_ = suspended; }
  bool suspended() const { return suspended_; }
  Object* focused() const { return focused_.get(); }

 private:
  struct Candidate {
    Object* object = nullptr;
    Rect bounds;
    Button* button = nullptr;
    Slider* slider = nullptr;
    Vec2 centre() const { return bounds.min + bounds.size * 0.5f; }
  };
  static std::vector<Candidate> candidates(const UiLayout& layout);
  static const Candidate* starting_one(const std::vector<Candidate>& all);
  static const Candidate* nearest_toward(const std::vector<Candidate>& all, const Candidate& from, Vec2 direction);
  // This frame's step from the d-pad or the stick (repeating while the stick is held), or zero.
  Vec2 step_asked();

  Ref<Object> focused_;
  Rect focused_bounds_;
  bool had_focus_ = false;
  bool suspended_ = false;
  Vec2 stick_direction_{0.f};
  double next_repeat_ = 0;
};

// The world's interface highlight rests (or wakes): for game code, which
// keeps out of the interface system itself.
void set_interface_focus_suspended(bool suspended);

}  // namespace engine
