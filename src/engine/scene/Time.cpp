#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

void Time::begin_frame(float real_seconds) {
  real_seconds = std::max(real_seconds, 0.f);
  real_time_ += real_seconds;
  unscaled_delta_ = std::min(real_seconds, max_delta_);
  delta_time_ = unscaled_delta_ * time_scale_;
  time_ += delta_time_;
  ++frame_count_;
}

bool Time::begin_fixed_step() {
  // The physics clock trails the frame clock by less than one step.
  if (fixed_time_ + fixed_delta_time_ > time_ + 1e-9) return false;
  fixed_time_ += fixed_delta_time_;
  in_fixed_step_ = true;
  return true;
}

void Time::reset() { *this = Time(); }

Time& time() {
  static Time t;
  return t;
}

}  // namespace engine
