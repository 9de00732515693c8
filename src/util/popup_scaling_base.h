#pragma once
// What the two pop-up panels share: growing the panel's uniform scale from
// initial_scale_factor to final_scale_factor through `curve`, restarted
// whenever the panel is shown again, optionally timed by the length of its
// hit sound instead of `speed`.
//
// Order: start (the first showing) and every later enabling hide `next_obj`
// and restart; each frame below incrementStep 1 advances it. While the game
// is paused (time scale at most 0.1) a frame adds a fixed 0.03, so a paused
// pop-up still completes, in about 34 frames.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/ui/AnimationCurve.h"

namespace game {

class popup_scaling_base : public engine::Component {
  FARSHOT_COMPONENT(popup_scaling_base, engine::Component)
 public:
  engine::AnimationCurve curve = engine::AnimationCurve::linear();
  float speed = 1;
  float incrementStep = 0;
  bool QuickSlideOnEnable = true;
  bool first_time = true;
  std::vector<engine::Ref<engine::Object>> next_obj;
  bool once = false;
  float initial_scale_factor = 0;
  float final_scale_factor = 1;
  bool is_sound_depended = false;
  engine::AudioClip hit_sound;
  engine::Ref<engine::AudioSource> sound_player;
  float sound_time = 0;  // seconds of hit_sound, measured when it plays
  engine::Template sound_end_effect;
  float instantiate_z_pos = -22;

  void start() override;
  void on_enable() override;

 protected:
  // One frame of the animation (incrementStep below 1).
  void step_frame();
  // Sound-driven and incrementStep at 0.3 or more.
  virtual void at_sound_mark() = 0;
  void show_next(bool shown);
  bool sound_muted() const;

 private:
  void begin();
  void apply_scale();
  float sound_step() const;
};

}  // namespace game
