/*
 * Keeps the lists of sources and listeners and carries their state to the sound device once per
 * frame. begin_frame() moves the play positions on by real time; end_frame() then hands gain,
 * pitch, place and position to the device through mirror(). The flow is one way: all that mirror()
 * takes back is the number of the voice it was given.
 */
#include "engine/audio/detail/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/AudioDevice.h"
#include "engine/scene/Object.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(AudioSystem);

// Starts from the present time, so the first frame does not advance sounds by the time before the
// system existed.
AudioSystem::AudioSystem() : last_real_time_(time().real_time()) {}

AudioSystem::~AudioSystem() {
  // The world removes its systems before its objects: let go of the sources
  // and their voices now.
  for (AudioSource* s : sources_) {
    s->stop();
    s->system_ = nullptr;
    s->system_slot_ = -1;
  }
  for (AudioListener* l : listeners_) l->system_ = nullptr;
}

void AudioSystem::add(AudioSource& s) {
  // A slot of 0 or more means the source is already listed, so a second add does nothing.
  if (s.system_slot_ >= 0) return;
  s.system_slot_ = static_cast<int>(sources_.size());
  sources_.push_back(&s);
}

// The last source moves into the gap, so removal takes constant time but does not keep the order:
// removing A from A, B, C leaves C, B with C in slot 0. The slot of s is cleared last, because
// when s is itself the last source the move writes its old slot back.
void AudioSystem::remove(AudioSource& s) {
  int slot = s.system_slot_;
  if (slot < 0) return;
  sources_[slot] = sources_.back();
  sources_[slot]->system_slot_ = slot;
  sources_.pop_back();
  s.system_slot_ = -1;
}

void AudioSystem::add(AudioListener& l) {
  // Adding a listener again moves it to the back, the place listener() reads; when it goes, the
  // one added before it takes over.
  remove(l);
  listeners_.push_back(&l);
}

void AudioSystem::remove(AudioListener& l) { std::erase(listeners_, &l); }

void AudioSystem::begin_frame() {
  // Real seconds since the last frame, unclamped: sound keeps going through
  // a stall, and so does its play position.
  const double now = time().real_time();
  const double seconds = now - last_real_time_;
  last_real_time_ = now;
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->advance(seconds);
}

Vec3 AudioSystem::listener_position() const {
  AudioListener* l = listener();
  return l ? l->object().position() : Vec3(0.f);
}

// Loudness falls as min_distance over distance and stops falling at max_distance. With a minimum
// of 2, a maximum of 50 and a distance of 8 the attenuation is 0.25; a blend of 0.5 then gives a
// factor of 0.5 + 0.5 × 0.25 = 0.625.
float AudioSystem::gain(const AudioSource& s, float volume_scale) const {
  if (s.mute) return 0;
  float g = std::max(s.volume, 0.f) * volume_scale * AudioListener::heard_volume();
  const float blend = std::clamp(s.spatial_blend, 0.f, 1.f);
  if (blend <= 0) return g;
  // Kept above zero, so the division below runs only with a distance greater than zero.
  const float near = std::max(s.min_distance, 1e-4f);
  const float far = std::max(s.max_distance, near);
  const float d = std::min(glm::distance(s.object().position(), listener_position()), far);
  const float attenuation = d <= near ? 1.f : near / d;
  return g * ((1 - blend) + blend * attenuation);
}

bool AudioSystem::anything_playing() const {
  return std::any_of(sources_.begin(), sources_.end(), [](AudioSource* s) { return s->is_playing(); });
}

void AudioSystem::end_frame() {
  AudioDevice& device = AudioDevice::instance();
  if (!device.is_open() && !anything_playing()) return;  // open the device only once a sound plays
  if (!device.open()) return;                            // null output
  if (AudioListener* l = listener()) {
    const Object& o = l->object();
    device.set_listener(o.position(), o.forward(), o.up(), AudioListener::heard_volume());
  } else {
    device.set_listener(Vec3(0.f), vec::forward, vec::up, AudioListener::heard_volume());
  }
  for (AudioSource* s : sources_) mirror(*s);
}

void AudioSystem::mirror(AudioSource& s) {
  AudioDevice& device = AudioDevice::instance();
  VoiceParams p;
  p.pitch = s.pitch;
  p.paused = s.paused_;
  p.positional = s.spatial_blend > 0;
  if (p.positional) p.position = s.object().position();
  auto follow = [&](AudioSource::Voice& v) {
    p.gain = gain(s, v.volume_scale);
    p.time = v.position;
    if (v.device_voice < 0) {
      // While the number stays negative, each frame tries again from the position reached by then.
      v.device_voice = device.start(v.clip, v.position, p);  // stays silent when every voice is taken
    } else {
      // A voice just started is already at v.position, so only a running one has to jump.
      if (v.seek) device.seek(v.device_voice, v.position);
      device.update(v.device_voice, p);
    }
    v.seek = false;
  };
  if (s.playing_) {
    p.loop = s.loop;
    follow(s.main_);
  }
  // p is shared by all voices of the source, so the main clip's loop flag must not reach the
  // one-shots.
  p.loop = false;
  for (AudioSource::Voice& v : s.one_shots_) follow(v);
}

}  // namespace engine
