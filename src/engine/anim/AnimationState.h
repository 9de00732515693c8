#pragma once
// One clip of an Animation component and how it plays: its time, playback
// speed, blend weight and wrap mode. Reached through Animation::state(name).
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
 public:
  explicit AnimationState(ClipAsset clip) : wrap_mode(clip->wrap_mode()), clip_(std::move(clip)) {}

  // The clip's short name ("Shoot" for "gun/Shoot").
  const std::string& name() const { return clip_->short_name(); }
  const AnimationClip& clip() const { return *clip_; }
  const ClipAsset& asset() const { return clip_; }
  float length() const { return clip_->length(); }
  // Time over length; keeps counting past 1 on clips that do not stop.
  float normalized_time() const { return time / clip_->length(); }
  void set_normalized_time(float n) { time = n * clip_->length(); }
  bool is_playing() const { return playing_; }

  float time = 0;   // seconds since it started, at its own speed
  float speed = 1;  // 2.5 runs the clip in 1/2.5 of its length
  float weight = 0;
  WrapMode wrap_mode;

 private:
  friend class Animation;
  ClipAsset clip_;
  std::vector<int> slots_;  // bone slot of each track
  bool playing_ = false;
  bool ending_ = false;  // a once clip reached its end this frame
  float fade_target_ = 1;
  float fade_rate_ = 0;  // weight per second; 0 when not fading
};

}  // namespace engine
