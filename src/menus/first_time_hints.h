#pragma once
// The first level's hints for a new player: look (drag the view), zoom (the
// scope) and fire, each beside the control it names and gone once the
// player has done it. What was done is stored ("first_hints", one bit per
// hint), so a replay shows only what is left. The hints show only while the
// mission is being played (not behind the start, pause or results panels).
//
// A hint with a target stands beside it, `gap` apart, so it follows the
// control wherever the HUD places it: on the side its pivot names first (a
// hint with pivot (1, 0.5) stands left of its target), else on the first
// other side where it covers no control, and its child "arrow" points at
// the target from there. The look hint stays where it is laid out unless
// that covers a control. Controls are the shown children of `keep_clear`
// (the HUD's panels, the mini map) and the hints placed before; a hint with
// no clear spot beside its target takes the nearest clear one anywhere.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Affine2.h"

namespace game {

class first_time_hints : public engine::Component {
  FARSHOT_COMPONENT(first_time_hints, engine::Component)
 public:
  enum Hint { look = 0, zoom = 1, fire = 2, kHints = 3 };
  static constexpr float kLookDegrees = 4;  // a turn of the view this large counts as looking

  int level = 1;
  engine::Ref<engine::Object> look_hint, zoom_hint, fire_hint;
  engine::Ref<engine::Object> zoom_target, fire_target;  // the controls they stand beside
  std::vector<engine::Ref<engine::Object>> keep_clear;   // whose shown children no hint covers
  float gap = 14;                                        // canvas units between a hint and its control

  void start() override;
  void late_update() override;
  bool done(Hint h) const;

 private:
  engine::Object* hint(Hint h) const;
  engine::Object* target(Hint h) const;
  bool action_seen(Hint h);
  // Puts the hint clear of `taken` (screen rectangles) and adds its own.
  void place(Hint h, engine::Object& panel, std::vector<engine::Rect>& taken);
  void mark_done(Hint h);
  bool playing() const;

  engine::Vec2 home_[kHints]{};  // where each hint is laid out, canvas units
  bool have_view_ = false;
  engine::Vec3 first_forward_{0.f, 0.f, 1.f};
  double last_shot_ = 0;
};

}  // namespace game
