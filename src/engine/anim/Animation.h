#pragma once
// Plays named clips on the bones below its object: play, cross-fade, stop,
// per-clip speed and time. The AnimationSystem advances it after the frame
// ticks and writes the pose.
//
// A clip is "playing" from play or cross_fade until it is stopped, faded
// out, or (wrap mode once) has run its length; the other wrap modes keep it
// playing. Playing a clip that already plays does not rewind it; playing a
// stopped one starts it from 0. Stopping rewinds.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/detail/BoneSet.h"
#include "engine/anim/detail/PoseBuffer.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {

class Animation : public Component {
  FARSHOT_COMPONENT(Animation, Component)
 public:
  std::vector<ClipAsset> clips;
  ClipAsset clip;  // the default clip
  bool play_automatically = true;
  // There is no culling: every enabled Animation animates, seen or not. The
  // flag stays so that data and code can say what they rely on.
  bool always_animate = true;

  // The default clip; false when there is none.
  bool play();
  // Stops every other clip; false when the component has no such clip.
  bool play(std::string_view name);
  // Fades the clip in and every other playing clip out over the seconds;
  // those stop once faded out.
  void cross_fade(std::string_view name, float seconds = 0.3f);
  void stop();
  void stop(std::string_view name);
  bool is_playing() const;
  bool is_playing(std::string_view name) const;
  // The state of one clip, or null.
  AnimationState* state(std::string_view name);
  const AnimationState* state(std::string_view name) const;
  bool has_clip(std::string_view name) const { return state(name) != nullptr; }
  const std::vector<std::unique_ptr<AnimationState>>& states() const;
  // Makes the clip of that name the default; false when there is none.
  bool set_default(std::string_view name);
  void add_clip(ClipAsset clip);
  // Finds the bones again (after the figure below was rebuilt).
  void rebind();

  // Advances time and fades and writes the pose (the AnimationSystem).
  void tick(float dt);

  void on_enable() override;
  void on_disable() override;

 private:
  void ensure_states() const;
  AnimationState* find(std::string_view name) const;
  AnimationState* find_or_warn(std::string_view name);
  void stop_state(AnimationState& s);
  void advance(AnimationState& s, float dt);
  void write_pose();
  void play_message(const Value& v);
  void stop_message(const Value& v);
  void cross_fade_message(const std::string& name) { cross_fade(name); }
  void set_default_message(const std::string& name) { set_default(name); }

  mutable std::vector<std::unique_ptr<AnimationState>> states_;
  mutable bool built_ = false;
  bool bound_ = false;
  bool dirty_ = false;
  BoneSet bones_;
  PoseBuffer pose_;
  std::vector<std::string> warned_;
};

}  // namespace engine
