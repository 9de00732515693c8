#pragma once
// Fades an interface image's opacity from `initial_offset` to `final_offset`
// through `curve`, restarted whenever the object is shown again. When done
// (incrementStep 1) it shows `next_obj` once and, with `should_disable`,
// hides its own object; the kill effect waits for that step.
//
// While game time runs slower than 0.9 (paused, slow motion) each frame adds
// a fixed 0.03 as well, so the fade never hangs on a frozen clock.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace game {

class curve_fadeout_image : public engine::Component {
  FARSHOT_COMPONENT(curve_fadeout_image, engine::Component)
 public:
  engine::AnimationCurve curve = engine::AnimationCurve::linear();
  float speed = 1;
  float incrementStep = 0;
  bool QuickSlideOnEnable = true;
  bool first_time = true;
  engine::Color initial_color{1.f};
  engine::Color target_color{1.f};
  engine::Ref<engine::Image> this_image;
  float initial_offset = 0.5f;
  float final_offset = 1;
  bool should_disable = false;
  std::vector<engine::Ref<engine::Object>> next_obj;
  bool once = false;

  void start() override;
  void on_enable() override;
  void update() override;

 private:
  void begin();
  void step_frame();
  void finish();
};

}  // namespace game
