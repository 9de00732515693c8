/*
 * Drives an image's alpha with incrementStep, which runs from 0 to 1. begin sets the colours and
 * restarts the step, step_frame moves the colour and the step on, and finish acts once the step
 * reaches 1, possibly in the same update.
 */
#include "util/curve_fadeout_image.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {

namespace {
constexpr float kSlowTimeScale = 0.9f;
constexpr float kSlowStep = 0.03f;

engine::Color with_alpha(engine::Color c, float a) {
  c.a = a;
  return c;
}
}  // namespace

FARSHOT_REGISTER(curve_fadeout_image) {
  c.field<&Self::curve>("curve");
  c.field<&Self::speed>("speed");
  c.field<&Self::incrementStep>("incrementStep");
  c.field<&Self::QuickSlideOnEnable>("QuickSlideOnEnable");
  c.field<&Self::first_time>("first_time");
  c.field<&Self::initial_color>("initial_color");
  c.field<&Self::target_color>("target_color");
  c.field<&Self::this_image>("this_image");
  c.field<&Self::initial_offset>("initial_offset");
  c.field<&Self::final_offset>("final_offset");
  c.field<&Self::should_disable>("should_disable");
  c.field<&Self::next_obj>("next_obj");
  c.field<&Self::once>("once");
}

void curve_fadeout_image::start() {
  first_time = false;
  begin();
}

void curve_fadeout_image::on_enable() {
  // The first enabling comes before start, which does the same work.
  if (first_time) return;
  // Allows finish to show next_obj again after this new run; until then those objects are hidden.
  once = false;
  for (auto& o : next_obj)
    if (o) o->set_active(false);
  begin();
}

void curve_fadeout_image::begin() {
  this_image = object().get<engine::Image>();
  if (!this_image) return;
  initial_color = this_image->color;
  target_color = with_alpha(initial_color, final_offset);
  // Without QuickSlideOnEnable the image keeps its present opacity and incrementStep is not reset.
  if (!QuickSlideOnEnable) return;
  this_image->color = with_alpha(initial_color, initial_offset);
  incrementStep = 0;
}

void curve_fadeout_image::update() {
  if (incrementStep < 1) step_frame();
  if (incrementStep >= 1) finish();
}

void curve_fadeout_image::step_frame() {
  engine::Color color = this_image ? this_image->color : target_color;
  if (engine::time().time_scale() <= kSlowTimeScale) {
    // With the clock stopped this alone takes the step from 0 to 1 in 34 frames.
    incrementStep += kSlowStep;
    color = engine::lerp(color, target_color, incrementStep);
  }
  // Blends from the present colour, not from initial_color, so the steps compound: alpha 0.5
  // heading for 1 becomes 0.75 at curve value 0.5, then 0.9 at 0.6.
  color = engine::lerp(color, target_color, curve.evaluate(incrementStep));
  if (this_image) this_image->color = color;
  incrementStep += speed * engine::time().delta_time();
}

void curve_fadeout_image::finish() {
  // finish runs in every update after the fade ends while the object stays active; once keeps it
  // from showing next_obj again each time.
  if (!once) {
    once = true;
    for (auto& o : next_obj)
      if (o) o->set_active(true);
  }
  if (should_disable) object().set_active(false);
}

}  // namespace game
