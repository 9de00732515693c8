#pragma once
// A long clip played from its file: a few small OpenAL buffers queued on a
// voice and refilled as they are played, so music costs kilobytes instead of
// its whole decoded length. Looping reads the file again from its start; the
// voice itself never loops. Main thread only, like AudioDevice.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/ClipReader.h"

namespace engine {

class AudioStream {
 public:
  static constexpr int kBuffers = 4;
  // At 44.1 kHz the queue holds about 1.5 s: frames farther apart than that
  // (a scene loading) let the voice run dry, and it resumes where the clip's
  // time says.
  static constexpr int kBufferFrames = 16384;

  explicit AudioStream(const AudioClip& clip);
  ~AudioStream();  // the voice must have let go of the buffers (stopped, AL_BUFFER 0)
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // False when the clip's file no longer reads as that clip.
  bool is_open() const { return !buffers_.empty(); }
  // Queues the first buffers on the voice (not started) from `seconds` into
  // the clip.
  void start(unsigned source, double seconds, bool loop);
  // Refills the buffers the voice has played. A voice that ran dry while it
  // should sound starts again at `seconds`.
  void update(unsigned source, bool loop, bool hold, double seconds);
  // Goes on from another place, in the voice's state (playing or paused).
  void seek(unsigned source, double seconds);

 private:
  bool fill(unsigned buffer);
  void queue_from(unsigned source, double seconds);

  AudioClip clip_;
  ClipReader reader_;
  std::vector<std::int16_t> pcm_;
  std::vector<unsigned> buffers_;
  bool loop_ = false;
  bool ended_ = false;  // the file has nothing more to queue
};

}  // namespace engine
