#pragma once
// An interface panel sliding into its resting place (its local position when
// created): each time it is shown again (and at start) it jumps away by
// quickSlideDistance and eases back along `curve`. At 40 % of the slide it
// shows next_obj and, with effect_completed_msg, tells the interface. While
// game time is frozen or crawling (time scale 0.1 or less) each frame adds a
// fixed step as well, so the slide also finishes behind a paused game.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/ui/AnimationCurve.h"

namespace game {

class curveMove : public engine::Component {
  FARSHOT_COMPONENT(curveMove, engine::Component)
 public:
  engine::AnimationCurve curve = engine::AnimationCurve::linear();
  float speed = 1;
  engine::Vec3 targetToReach{0.f};
  float incrementStep = 0;
  bool QuickSlideOnEnable = true;
  engine::Vec3 quickSlideDistance{-200, 0, 0};
  std::vector<engine::Ref<engine::Object>> next_obj;
  bool effect_completed_msg = false;
  bool first_time = true;
  bool once = false;

  static constexpr float kShowAt = 0.4f;
  static constexpr float kFrozenTimeScale = 0.1f;
  static constexpr float kFrozenStep = 0.025f;

  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;

  void set_defined_pos();

 private:
  void begin();
};

}  // namespace game
