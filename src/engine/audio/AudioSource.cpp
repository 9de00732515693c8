/*
 * Keeps the playing state of one main clip and a list of one-shots as positions in seconds, moved
 * on by advance() and not by the sound device. A Voice may be tied to a device voice, where -1
 * means none, and that one must be released before the Voice is overwritten or erased, or its
 * index would be lost. Enabling joins the world's AudioSystem before play() can run; disabling
 * stops everything before leaving it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER(AudioSource) {
  c.field<&Self::clip>("clip");
  c.field<&Self::volume>("volume");
  c.field<&Self::pitch>("pitch");
  c.field<&Self::loop>("loop");
  c.field<&Self::play_on_awake>("play_on_awake");
  c.field<&Self::mute>("mute");
  c.field<&Self::spatial_blend>("spatial_blend", "0 (2D) .. 1 (3D), clamped");
  c.field<&Self::min_distance>("min_distance");
  c.field<&Self::max_distance>("max_distance");
  c.handler<&Self::play>("play");
  c.handler<&Self::stop>("stop");
  c.handler<&Self::pause>("pause");
  c.handler<&Self::unpause>("unpause");
}

AudioSource::~AudioSource() {
  release(main_);
  for (Voice& v : one_shots_) release(v);
  if (system_) system_->remove(*this);
}

void AudioSource::release(Voice& v) {
  if (v.device_voice >= 0) AudioDevice::instance().stop(v.device_voice);
  v.device_voice = -1;
}

void AudioSource::play() {
  if (!is_active_and_enabled()) {
    log::warning("AudioSource on " + object().name() + ": cannot play while disabled or inactive");
    return;
  }
  // Restarting also lifts a pause, which covers the one-shots too. An empty clip ends the old
  // sound and leaves playing_ false.
  release(main_);
  paused_ = false;
  playing_ = static_cast<bool>(clip);
  main_ = Voice{clip};
}

void AudioSource::play_one_shot(const AudioClip& one_shot, float volume_scale) {
  if (!is_active_and_enabled()) {
    log::warning("AudioSource on " + object().name() + ": cannot play a one-shot while disabled or inactive");
    return;
  }
  // Added while the source is paused, it waits at position 0 until the pause is lifted.
  if (one_shot) one_shots_.push_back(Voice{one_shot, volume_scale});
}

void AudioSource::stop() {
  release(main_);
  main_ = Voice{};
  for (Voice& v : one_shots_) release(v);
  one_shots_.clear();
  playing_ = false;
  paused_ = false;
}

void AudioSource::pause() { paused_ = true; }
void AudioSource::unpause() { paused_ = false; }

bool AudioSource::is_playing() const { return !paused_ && (playing_ || !one_shots_.empty()); }

std::vector<AudioSource::OneShot> AudioSource::one_shots() const {
  std::vector<OneShot> out;
  out.reserve(one_shots_.size());
  for (const Voice& v : one_shots_) out.push_back({v.clip, v.volume_scale});
  return out;
}

float AudioSource::time() const { return playing_ ? static_cast<float>(main_.position) : 0.f; }

void AudioSource::set_time(float seconds) {
  if (!playing_) return;
  // Clamped into the clip: at the full length the next unpaused advance() ends it, or wraps a loop
  // to the start.
  main_.position = std::clamp(static_cast<double>(seconds), 0.0, main_.clip.seconds());
  main_.seek = true;
}

AudioSource* AudioSource::play_clip_at_point(const AudioClip& clip, const Vec3& position, float volume) {
  Object* o = create_object("One shot audio");
  o->set_position(position);
  auto* s = o->add<AudioSource>();
  s->clip = clip;
  s->volume = volume;
  s->spatial_blend = 1;
  s->remove_when_done_ = true;
  s->play();
  return s;
}

void AudioSource::on_enable() {
  system_ = world().system<AudioSystem>();
  if (system_) system_->add(*this);
  if (play_on_awake && clip) play();
}

void AudioSource::on_disable() {
  stop();
  if (system_) system_->remove(*this);
  system_ = nullptr;
}

void AudioSource::advance(double real_seconds) {
  if (paused_) return;
  // A step of 0.1 s at pitch 1.5 moves 0.15 s; a pitch below 0 counts as 0 and holds the position.
  const double step = real_seconds * std::max(pitch, 0.f);
  if (playing_) {
    main_.position += step;
    const double length = main_.clip.seconds();
    if (main_.position >= length) {
      // The length test keeps fmod from dividing by zero. A 2 s loop that reaches 2.3 s goes on
      // from 0.3 s.
      if (loop && length > 0) {
        main_.position = std::fmod(main_.position, length);
      } else {
        release(main_);
        main_ = Voice{};
        playing_ = false;
      }
    }
  }
  for (Voice& v : one_shots_) {
    v.position += step;
    if (v.position >= v.clip.seconds()) release(v);
  }
  // Same test as in the loop above, so exactly the voices that have ended, already released, are
  // erased.
  std::erase_if(one_shots_, [](const Voice& v) { return v.position >= v.clip.seconds(); });
  // A pause returns before this point, so a paused temporary source stays.
  if (remove_when_done_ && !playing_ && one_shots_.empty() && !object().destroy_pending()) destroy(&object());
}

}  // namespace engine
