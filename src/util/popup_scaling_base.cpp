/*
 * Drives the growth with incrementStep: begin resets it, and step_frame applies the scale and then
 * advances it by `speed` or by the sound's length. Derived classes call step_frame from their
 * update and decide when to show `next_obj`, using `once`, which begin clears.
 */
#include "util/popup_scaling_base.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "menus/GameManager1.h"

namespace game {

namespace {
constexpr float kPausedTimeScale = 0.1f;
constexpr float kPausedStep = 0.03f;
}  // namespace

FARSHOT_REGISTER(popup_scaling_base) {
  c.field<&Self::curve>("curve");
  c.field<&Self::speed>("speed");
  c.field<&Self::incrementStep>("incrementStep");
  c.field<&Self::QuickSlideOnEnable>("QuickSlideOnEnable");
  c.field<&Self::first_time>("first_time");
  c.field<&Self::next_obj>("next_obj");
  c.field<&Self::once>("once");
  c.field<&Self::initial_scale_factor>("initial_scale_factor");
  c.field<&Self::final_scale_factor>("final_scale_factor");
  c.field<&Self::is_sound_depended>("is_sound_depended");
  c.field<&Self::hit_sound>("hit_sound");
  c.field<&Self::sound_player>("sound_player");
  c.field<&Self::sound_time>("sound_time");
  c.field<&Self::sound_end_effect>("sound_end_effect");
  c.field<&Self::instantiate_z_pos>("instantiate_z_pos");
}

void popup_scaling_base::start() { begin(); }

// first_time is cleared by begin, so start handles the first showing and this handles later ones.
void popup_scaling_base::on_enable() {
  // The first enabling comes before start, which does the same work.
  if (!first_time) begin();
}

void popup_scaling_base::begin() {
  show_next(false);
  once = false;
  first_time = false;
  // Without the quick slide the scale and incrementStep keep their values; only the follow-up
  // objects and `once` are reset.
  if (!QuickSlideOnEnable) return;
  object().set_local_scale(engine::Vec3(initial_scale_factor));
  incrementStep = 0;
  if (!is_sound_depended || sound_muted()) return;
  sound_player = object().get<engine::AudioSource>();
  if (sound_player) sound_player->play_one_shot(hit_sound, 1);
  sound_time = hit_sound.length();
}

void popup_scaling_base::step_frame() {
  // Falls through to the normal step as well; with a delta of zero only the fixed amount counts.
  if (engine::time().time_scale() <= kPausedTimeScale) {
    incrementStep += kPausedStep;
    apply_scale();
  }
  apply_scale();
  if (!is_sound_depended) {
    incrementStep += speed * engine::time().delta_time();
    return;
  }
  incrementStep += sound_step();
  // Reached on every sound-driven frame from 0.3 on, not just the first, so each override must
  // stop its own repeats.
  if (incrementStep >= 0.3f) at_sound_mark();
}

void popup_scaling_base::apply_scale() {
  const engine::Vec3 target(final_scale_factor);
  // Starts from the current scale, so each frame closes part of the remaining gap: scale 0.2,
  // final 1 and curve value 0.5 give 0.6.
  object().set_local_scale(engine::lerp(object().local_scale(), target, curve.evaluate(incrementStep)));
}

// A pop-up first shown with sound muted never measured its clip: read the
// clip's length instead, and without a clip fall back to `speed`, so the
// step is always a finite number.
float popup_scaling_base::sound_step() const {
  const float dt = engine::time().delta_time();
  float length = std::isfinite(sound_time) && sound_time > 0 ? sound_time : hit_sound.length();
  // Written as a negation so that NaN also takes the fallback. Otherwise a 0.02 s frame of a 0.5 s
  // clip adds 0.04.
  if (!(length > 0)) return speed * dt;
  return dt / length;
}

void popup_scaling_base::show_next(bool shown) {
  for (auto& o : next_obj)
    if (o) o->set_active(shown);
}

bool popup_scaling_base::sound_muted() const { return GameManager1::isSoundMute; }

}  // namespace game
