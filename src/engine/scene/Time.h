#pragma once
// Game time. Frame time is scaled by the time scale; inside a physics step
// it is the physics step length. A time scale of 0 freezes game time, and
// with it delayed calls, timed waits and physics.
#include <cstdint>

namespace engine {

class Time {
 public:
  float delta_time() const { return in_fixed_step_ ? fixed_delta_time_ : delta_time_; }
  float unscaled_delta_time() const { return unscaled_delta_; }
  float fixed_delta_time() const { return fixed_delta_time_; }
  void set_fixed_delta_time(float s) { fixed_delta_time_ = s > 0 ? s : 0.02f; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }
  // Game seconds since the start (the physics clock inside physics steps).
  double time() const { return in_fixed_step_ ? fixed_time_ : time_; }
  // The frame clock, also inside physics steps (delayed calls use it).
  double frame_time() const { return time_; }
  double real_time() const { return real_time_; }
  std::int64_t frame_count() const { return frame_count_; }
  bool in_fixed_step() const { return in_fixed_step_; }
  // Longest frame the game advances in one go (a stall does not become a leap).
  float maximum_delta_time() const { return max_delta_; }
  void set_maximum_delta_time(float s) { max_delta_ = s; }

  // Driven by the frame loop.
  void begin_frame(float real_seconds);
  // Runs one physics step when enough scaled time has gathered; returns
  // false when the steps of this frame are done.
  bool begin_fixed_step();
  void end_fixed_step() { in_fixed_step_ = false; }
  void reset();

 private:
  float delta_time_ = 0;
  float unscaled_delta_ = 0;
  float fixed_delta_time_ = 0.02f;
  float time_scale_ = 1;
  float max_delta_ = 1.f / 3.f;
  double time_ = 0;
  double fixed_time_ = 0;
  double real_time_ = 0;
  std::int64_t frame_count_ = 0;
  bool in_fixed_step_ = false;
};

Time& time();

}  // namespace engine
