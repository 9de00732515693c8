#pragma once
// Advances every playing source in real frame time and mirrors the sources
// into the sound device's voices (one voice for a source's clip, one per
// one-shot). The device is opened the first time something plays; without
// one (headless, no sound card, tests) the output is null and the playing
// state behaves exactly the same.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/System.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem : public System {
 public:
  AudioSystem();
  ~AudioSystem() override;
  const char* name() const override { return "audio"; }

  void begin_frame() override;  // play positions advance, finished sounds end
  void end_frame() override;    // the device follows this frame's changes

  // How loud a voice of the source is heard: volume × volume_scale ×
  // distance attenuation (by spatial_blend) × the volume heard (the
  // listener's, 0 while the window has lost the focus); 0 muted.
  float gain(const AudioSource& source, float volume_scale = 1) const;
  // The listening component, or null (then the origin facing +Z listens).
  AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
  Vec3 listener_position() const;
  const std::vector<AudioSource*>& sources() const { return sources_; }

 private:
  friend class AudioSource;
  friend class AudioListener;
  void add(AudioSource& s);
  void remove(AudioSource& s);
  void add(AudioListener& l);
  void remove(AudioListener& l);
  bool anything_playing() const;
  void mirror(AudioSource& s);

  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  double last_real_time_ = 0;
};

}  // namespace engine
