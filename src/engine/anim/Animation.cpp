/*
 * Keeps one AnimationState per clip and mixes the playing ones into a single pose. play,
 * cross_fade and stop only change flags, weights and fade rates in those states; tick then moves
 * time and fades on, and write_pose samples the clips and writes the bones. The states are built
 * on first use by ensure_states, so public methods call it before they search. Two flags link the
 * calls to the next tick: bound_ is cleared when bones must be looked up again, and dirty_ asks
 * for a pose even if no time passes.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/detail/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

FARSHOT_REGISTER(Animation) {
  c.field<&Self::clips>("clips");
  c.field<&Self::clip>("clip");
  c.field<&Self::play_automatically>("play_automatically");
  c.field<&Self::always_animate>("always_animate");
  c.handler<&Self::play_message>("play");
  c.handler<&Self::stop_message>("stop");
  // The message carries only a name, so the fade takes cross_fade's default of 0.3 seconds.
  c.handler<&Self::cross_fade_message>("cross_fade");
  c.handler<&Self::set_default_message>("set_default");
}

void Animation::on_enable() {
  if (auto* sys = AnimationSystem::find()) sys->add(this);
  // Disabling leaves the states as they are, so a default clip that was still playing goes on from
  // its old time here, while play() stops the others.
  if (play_automatically && clip) play();
}

void Animation::on_disable() {
  if (auto* sys = AnimationSystem::find()) sys->remove(this);
}

void Animation::ensure_states() const {
  if (built_) return;
  // Built once: later edits to the clips field are not picked up, and new clips have to come
  // through add_clip.
  built_ = true;
  auto add = [this](const ClipAsset& c) {
    // Clips are told apart by short name alone and the first one wins, so "gun/Shoot" hides a
    // later "bow/Shoot".
    if (!c || find(c->short_name())) return;
    states_.push_back(std::make_unique<AnimationState>(c));
  };
  for (const ClipAsset& c : clips) add(c);
  add(clip);
}

AnimationState* Animation::find(std::string_view name) const {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AnimationState* Animation::find_or_warn(std::string_view name) {
  ensure_states();
  if (AnimationState* s = find(name)) return s;
  // Once per name: callers often retry every frame.
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    log::warning("Animation on '" + object().name() + "' has no clip '" + std::string(name) + "'");
  }
  return nullptr;
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::states() const {
  ensure_states();
  return states_;
}

AnimationState* Animation::state(std::string_view name) {
  ensure_states();
  return find(name);
}

const AnimationState* Animation::state(std::string_view name) const {
  ensure_states();
  return find(name);
}

void Animation::add_clip(ClipAsset c) {
  ensure_states();
  if (!c || find(c->short_name())) return;
  states_.push_back(std::make_unique<AnimationState>(std::move(c)));
  // The new state has no bone slots yet, so the next write_pose has to bind again before it
  // samples the clip.
  bound_ = false;
}

void Animation::rebind() { bound_ = false; }

bool Animation::set_default(std::string_view name) {
  AnimationState* s = find_or_warn(name);
  if (!s) return false;
  clip = s->asset();
  return true;
}

bool Animation::play() {
  if (!clip) return false;
  // The default may have been assigned after the states were built, so it is added first; this
  // does nothing if its short name is already there.
  add_clip(clip);
  return play(clip->short_name());
}

bool Animation::play(std::string_view name) {
  AnimationState* target = find_or_warn(name);
  if (!target) return false;
  for (auto& s : states_)
    if (s.get() != target) stop_state(*s);
  // A time set on a stopped clip is lost here; to start partway, set the time after play.
  if (!target->playing_) target->time = 0;
  target->playing_ = true;
  target->ending_ = false;
  target->weight = 1;
  target->fade_rate_ = 0;
  dirty_ = true;
  return true;
}

void Animation::cross_fade(std::string_view name, float seconds) {
  if (seconds <= 0) {
    play(name);
    return;
  }
  AnimationState* target = find_or_warn(name);
  if (!target) return;
  for (auto& s : states_) {
    if (s.get() == target) {
      if (!s->playing_) s->time = 0;
      s->playing_ = true;
      s->ending_ = false;
      s->fade_target_ = 1;
    } else if (s->playing_) {
      s->fade_target_ = 0;
    } else {
      continue;
    }
    // The rate is for a full 0 to 1 change, so a clip already partly faded arrives sooner: with
    // 0.5 seconds the rate is 2, and going from weight 0.5 to 0 takes 0.25 seconds.
    s->fade_rate_ = 1 / seconds;
  }
  dirty_ = true;
}

void Animation::stop_state(AnimationState& s) {
  s.playing_ = false;
  s.ending_ = false;
  s.time = 0;
  s.weight = 0;
  s.fade_rate_ = 0;
}

void Animation::stop() {
  ensure_states();
  for (auto& s : states_) stop_state(*s);
}

void Animation::stop(std::string_view name) {
  if (AnimationState* s = state(name)) stop_state(*s);
}

bool Animation::is_playing() const {
  ensure_states();
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->playing_; });
}

bool Animation::is_playing(std::string_view name) const {
  const AnimationState* s = state(name);
  return s && s->playing_;
}

void Animation::advance(AnimationState& s, float dt) {
  s.time += dt * s.speed;
  float length = s.length();
  // The test below 0 ends a clip that runs backwards at negative speed.
  if (s.wrap_mode == WrapMode::once && (s.time >= length || s.time < 0)) {
    s.time = std::clamp(s.time, 0.f, length);
    // Only marked here, since stop_state would reset time and weight before write_pose has used
    // them.
    s.ending_ = true;
  }
  if (s.fade_rate_ > 0) {
    s.weight = move_towards(s.weight, s.fade_target_, s.fade_rate_ * dt);
    // The comparison is exact, so the fade ends only if move_towards returns the target itself on
    // arrival.
    if (s.weight == s.fade_target_) s.fade_rate_ = 0;
    if (s.weight <= 0 && s.fade_target_ <= 0) stop_state(s);
  }
}

void Animation::tick(float dt) {
  // With dt 0 a pose is still written once after play or cross_fade, without moving time.
  if (dt <= 0 && !dirty_) return;
  ensure_states();
  if (dt > 0)
    for (auto& s : states_)
      if (s->playing_) advance(*s, dt);
  write_pose();
  // A once clip shows its last frame, then stops.
  for (auto& s : states_)
    if (s->ending_) stop_state(*s);
  dirty_ = false;
}

void Animation::write_pose() {
  if (!bound_) {
    bones_.clear();
    for (auto& s : states_) s->slots_ = bones_.bind(object(), s->clip());
    bound_ = true;
  }
  pose_.reset(bones_.size());
  bool any = false;
  for (auto& s : states_) {
    if (!s->playing_ || s->weight <= 0) continue;
    pose_.add(s->clip(), s->slots_, AnimationClip::wrap_time(s->time, s->length(), s->wrap_mode), s->weight);
    any = true;
  }
  // With nothing to show, the bones are left alone and keep the last pose written, so stopping a
  // clip does not reset the figure.
  if (!any) return;
  pose_.resolve();
  pose_.write(bones_);
}

void Animation::play_message(const Value& v) {
  if (v.kind() == Value::Kind::string)
    play(v.as_string());
  else
    play();
}

void Animation::stop_message(const Value& v) {
  if (v.kind() == Value::Kind::string)
    stop(v.as_string());
  else
    stop();
}

}  // namespace engine
