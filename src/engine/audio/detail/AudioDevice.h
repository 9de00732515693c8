#pragma once
// The process's sound output on OpenAL Soft: one device and context, opened
// on first need and shared by every World, with a pool of voices (OpenAL
// sources) and one buffer per clip; long clips stream (AudioStream).
//
// The game never depends on it: when no device opens (headless runs, no
// sound card, tests) the output is null and AudioSystem keeps every playing
// state itself. Main thread only.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"

namespace engine {

enum class AudioOutput {
  automatic,  // the default device, unless the game runs headless
  none,       // null output: nothing is opened
  device,     // the device of the configured name (empty: the default)
  loopback,   // mixes only when render() asks (ALC_SOFT_loopback): tests
};

// What a voice should sound like this frame.
struct VoiceParams {
  float gain = 1;
  float pitch = 1;  // 0 or less holds the voice where it is
  bool loop = false;
  bool paused = false;
  bool positional = false;  // panned from position; otherwise heard straight
  Vec3 position{0.f};       // world space
  double time = 0;          // seconds into the clip: where a streamed voice that ran dry goes on
};

class AudioDevice {
 public:
  static constexpr int kMaxVoices = 64;
  static constexpr int kLoopbackRate = 44100;

  static AudioDevice& instance();
  ~AudioDevice();

  // Closes an open device; the next open() uses the new choice.
  void configure(AudioOutput output, std::string device_name = {});
  AudioOutput output() const;
  // Opens the output on the first call after configure(); later calls
  // answer at once. False means null output.
  bool open();
  bool is_open() const;
  // Releases every voice and buffer; voices held elsewhere become invalid.
  void close();

  // Starts a clip on a free voice at an offset in seconds; -1 when every
  // voice is taken or the output is null.
  int start(const AudioClip& clip, double offset, const VoiceParams& params);
  void update(int voice, const VoiceParams& params);
  void seek(int voice, double seconds);
  void stop(int voice);
  int voices_in_use() const;
  // Voices playing a long clip from its file.
  int streams_in_use() const;
  // Listener in world space (left-handed, +Z forward) and its gain.
  void set_listener(const Vec3& position, const Vec3& forward, const Vec3& up, float gain);
  // Loopback output only: mixes frames of interleaved stereo floats.
  void render(float* out, int frames);

 private:
  AudioDevice();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
