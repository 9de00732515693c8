/*
 * Plays clips on a pool of OpenAL sources, where a voice is an index into that pool. open() tries
 * the device once until configure() or close() resets it, and with no context start() answers -1
 * and the other voice calls do nothing. start() gives a short clip a shared buffer holding all of
 * it and a long clip an AudioStream of its own; update() then applies changes and stop() hands the
 * source back for reuse. close() tears everything down in an order that OpenAL accepts.
 */
#include "engine/audio/detail/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/audio/detail/AudioStream.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// OpenAL is right-handed with -Z forward; the engine is left-handed with +Z
// forward: mirroring Z maps one onto the other.
void to_al(const Vec3& v, ALfloat* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

ALenum state_of(ALuint source) {
  // Stays stopped when the query fails, so that apply() neither pauses nor resumes the source.
  ALint s = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &s);
  return s;
}
}  // namespace

struct AudioDevice::Impl {
  AudioOutput output = AudioOutput::automatic;
  std::string device_name;
  // Keeps a failed open from being tried, and warned about, at every call; close() clears it.
  bool tried = false;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render_samples = nullptr;
  // sources, taken and streams run in parallel, indexed by voice; free_voice() grows all three
  // together and only close() shrinks them, so an index keeps its source until then.
  std::vector<ALuint> sources;
  std::vector<bool> taken;
  std::vector<std::unique_ptr<AudioStream>> streams;  // per voice; null unless it streams
  std::set<const void*> unreadable;                   // long clips whose file stopped reading (warned once)
  int in_use = 0;
  struct Buffer {
    AudioClip clip;  // keeps the samples' identity alive while the buffer exists
    ALuint id = 0;
  };
  std::unordered_map<const void*, Buffer> buffers;

  bool valid(int voice) const { return context && voice >= 0 && voice < static_cast<int>(sources.size()); }

  ALCdevice* open_device() {
    if (output == AudioOutput::loopback) {
      if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
      auto open_loopback =
          reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
      render_samples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
      return open_loopback && render_samples ? open_loopback(nullptr) : nullptr;
    }
    return alcOpenDevice(device_name.empty() ? nullptr : device_name.c_str());
  }

  bool open() {
    tried = true;
    if (output == AudioOutput::none) return false;
    if (output == AudioOutput::automatic && application::headless()) return false;
    device = open_device();
    if (!device) {
      log::warning("audio: no sound device opened" + (device_name.empty() ? "" : " named " + device_name) +
                   "; the game plays on without sound");
      return false;
    }
    // Pairs of attribute and value, ended by the 0: stereo floats at 44100 Hz, the layout render()
    // hands out.
    const ALCint loopback_attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kLoopbackRate,
                                     0};
    context = alcCreateContext(device, output == AudioOutput::loopback ? loopback_attrs : nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
      log::warning("audio: the sound device gave no context; the game plays on without sound");
      close();
      // close() has just cleared this; without setting it again each open() would retry the
      // device.
      tried = true;
      return false;
    }
    // Distance attenuation is computed by AudioSystem (identical without a
    // device); OpenAL only pans.
    alDistanceModel(AL_NONE);
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    log::info(std::string("audio: playing on ") + (name ? name : "a sound device"));
    return true;
  }

  // OpenAL will not delete a buffer that a source still holds, so sources are stopped and emptied
  // first, then the buffers go, and the context last, since the deletes need it current. This also
  // runs after a failed open, when the context may be null.
  void close() {
    if (context) {
      for (ALuint s : sources) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
      }
      streams.clear();  // their buffers, now that no voice holds them
      if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
      for (auto& [id, b] : buffers) alDeleteBuffers(1, &b.id);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    sources.clear();
    taken.clear();
    streams.clear();
    unreadable.clear();
    buffers.clear();
    in_use = 0;
    context = nullptr;
    device = nullptr;
    render_samples = nullptr;
    tried = false;
  }

  ALuint buffer_for(const AudioClip& clip) {
    auto it = buffers.find(clip.id());
    if (it != buffers.end()) return it->second.id;
    ALuint id = 0;
    // Clears any older error, so that the check below speaks for this upload alone.
    alGetError();
    alGenBuffers(1, &id);
    const auto& pcm = clip.samples();
    // The size is in bytes: one second of stereo at 44100 Hz is 88200 values, 176400 bytes.
    alBufferData(id, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sample_rate());
    if (alGetError() != AL_NO_ERROR) {
      if (id) alDeleteBuffers(1, &id);
      log::warning("audio: could not upload clip " + clip.name());
      return 0;
    }
    buffers.emplace(clip.id(), Buffer{clip, id});
    clip.release_samples();  // OpenAL keeps its own copy
    return id;
  }

  // Returns the lowest free index without taking it, making a new source only when all are busy;
  // -1 at kMaxVoices or when OpenAL refuses another. The caller marks it taken.
  int free_voice() {
    for (std::size_t i = 0; i < taken.size(); ++i)
      if (!taken[i]) return static_cast<int>(i);
    if (sources.size() >= static_cast<std::size_t>(kMaxVoices)) return -1;
    ALuint s = 0;
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return -1;
    alSourcef(s, AL_MAX_GAIN, 4.f);  // one-shots may be louder than 1
    sources.push_back(s);
    taken.push_back(false);
    streams.emplace_back();
    return static_cast<int>(sources.size()) - 1;
  }

  // A streamed voice loops by reading its file again, never by its queue.
  void apply(int voice, const VoiceParams& p) {
    const ALuint s = sources[voice];
    alSourcef(s, AL_GAIN, std::max(p.gain, 0.f));
    // A pitch of 0 or less is not sent; the hold below pauses the source instead.
    if (p.pitch > 0) alSourcef(s, AL_PITCH, p.pitch);
    alSourcei(s, AL_LOOPING, p.loop && !streams[voice] ? AL_TRUE : AL_FALSE);
    ALfloat pos[3] = {0, 0, 0};
    if (p.positional) to_al(p.position, pos);
    // A position of 0, 0, 0 relative to the listener puts a 2D sound on the listener itself, so it
    // is not panned wherever the listener moves.
    alSourcei(s, AL_SOURCE_RELATIVE, p.positional ? AL_FALSE : AL_TRUE);
    alSourcefv(s, AL_POSITION, pos);
    bool hold = p.paused || p.pitch <= 0;
    ALenum state = state_of(s);
    // Only playing sources are paused and only paused ones resumed, so a source that has run to
    // its end is not started again here.
    if (hold && state == AL_PLAYING) alSourcePause(s);
    if (!hold && state == AL_PAUSED) alSourcePlay(s);
  }
};

AudioDevice& AudioDevice::instance() {
  static AudioDevice d;
  return d;
}

AudioDevice::AudioDevice() : impl_(std::make_unique<Impl>()) {}
AudioDevice::~AudioDevice() { impl_->close(); }

void AudioDevice::configure(AudioOutput output, std::string device_name) {
  impl_->close();
  impl_->output = output;
  impl_->device_name = std::move(device_name);
}

AudioOutput AudioDevice::output() const { return impl_->output; }

bool AudioDevice::open() {
  if (impl_->context) return true;
  if (impl_->tried) return false;
  return impl_->open();
}

bool AudioDevice::is_open() const { return impl_->context != nullptr; }
void AudioDevice::close() { impl_->close(); }

int AudioDevice::start(const AudioClip& clip, double offset, const VoiceParams& params) {
  Impl& d = *impl_;
  if (!d.context || !clip) return -1;
  std::unique_ptr<AudioStream> stream;
  ALuint buffer = 0;
  if (clip.streams()) {
    // Opened only when a voice is free: a waiting sound retries every frame.
    if (d.unreadable.count(clip.id()) || d.free_voice() < 0) return -1;
    stream = std::make_unique<AudioStream>(clip);
    if (!stream->is_open()) {
      d.unreadable.insert(clip.id());
      log::warning("audio: could not stream clip " + clip.name() + " from " + clip.file().string());
      return -1;
    }
  } else {
    buffer = d.buffer_for(clip);
    if (!buffer) return -1;
  }
  int v = d.free_voice();
  if (v < 0) return -1;
  ALuint s = d.sources[v];
  // No return with -1 follows, so taken and in_use stay in step until stop() undoes both.
  d.taken[v] = true;
  ++d.in_use;
  if (stream) {
    stream->start(s, offset, params.loop);
    d.streams[v] = std::move(stream);
  } else {
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    // The offset applies to the attached buffer, so it must be set after the attach.
    alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
  }
  VoiceParams start = params;
  start.paused = false;
  d.apply(v, start);
  alSourcePlay(s);
  // Played first and then paused, because apply() resumes only a paused source; one never played
  // would stay silent after the hold ends.
  if (params.paused || params.pitch <= 0) alSourcePause(s);
  return v;
}

void AudioDevice::update(int voice, const VoiceParams& params) {
  Impl& d = *impl_;
  if (!d.valid(voice) || !d.taken[voice]) return;
  d.apply(voice, params);
  if (AudioStream* stream = d.streams[voice].get())
    stream->update(d.sources[voice], params.loop, params.paused || params.pitch <= 0, params.time);
}

void AudioDevice::seek(int voice, double seconds) {
  Impl& d = *impl_;
  if (!d.valid(voice) || !d.taken[voice]) return;
  // An offset set on a queue counts from its first queued buffer, not from the clip's start, so a
  // stream does its own seeking.
  if (AudioStream* stream = d.streams[voice].get())
    stream->seek(d.sources[voice], seconds);
  else
    alSourcef(d.sources[voice], AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
}

void AudioDevice::stop(int voice) {
  Impl& d = *impl_;
  if (!d.valid(voice) || !d.taken[voice]) return;
  // Stopped and detached before the stream is reset, since its buffers cannot be deleted while in
  // use. The source itself stays in the pool.
  alSourceStop(d.sources[voice]);
  alSourcei(d.sources[voice], AL_BUFFER, 0);
  d.streams[voice].reset();  // its buffers go with it
  d.taken[voice] = false;
  --d.in_use;
}

int AudioDevice::voices_in_use() const { return impl_->in_use; }

int AudioDevice::streams_in_use() const {
  return static_cast<int>(
      std::count_if(impl_->streams.begin(), impl_->streams.end(), [](const auto& s) { return s != nullptr; }));
}

void AudioDevice::set_listener(const Vec3& position, const Vec3& forward, const Vec3& up, float gain) {
  if (!impl_->context) return;
  ALfloat p[3], o[6];
  to_al(position, p);
  to_al(forward, o);
  to_al(up, o + 3);
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, o);
  alListenerf(AL_GAIN, std::max(gain, 0.f));
}

void AudioDevice::render(float* out, int frames) {
  // With any other output the array is left as it was. A frame is two floats, so 512 frames fill
  // 1024.
  if (impl_->render_samples && impl_->device) impl_->render_samples(impl_->device, out, frames);
}

}  // namespace engine
