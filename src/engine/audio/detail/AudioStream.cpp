/*
 * Plays a clip by decoding pieces of its file into a few OpenAL buffers that go round between the
 * source's queue and fill(). start() and seek() rebuild the whole queue through queue_from(),
 * while update() swaps played buffers for fresh ones. The reader's position, loop_ and ended_
 * carry over between calls, so each buffer goes on where the last one stopped.
 */
#include "engine/audio/detail/AudioStream.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
ALint state_of(ALuint source) {
  ALint s = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &s);
  return s;
}
}  // namespace

AudioStream::AudioStream(const AudioClip& clip) : clip_(clip), reader_(clip.file()) {
  // A clip with another channel count is refused because pcm_ and the offsets in fill() are sized
  // by the clip's count.
  if (!reader_.is_open() || reader_.channels() != clip.channels()) return;
  // Clears an error left by earlier calls, so the check below sees only alGenBuffers.
  alGetError();
  std::vector<ALuint> ids(kBuffers);
  alGenBuffers(kBuffers, ids.data());
  if (alGetError() != AL_NO_ERROR) return;
  buffers_.assign(ids.begin(), ids.end());
  pcm_.resize(static_cast<std::size_t>(kBufferFrames) * clip.channels());
}

AudioStream::~AudioStream() {
  if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

// The next piece of the file, across its end when looping; false once
// nothing is left.
bool AudioStream::fill(unsigned buffer) {
  const int channels = clip_.channels();
  std::int64_t done = 0;
  bool rewound = false;
  // With 10000 frames left and looping on, the reads give 10000, then 0, then after the rewind the
  // 6384 that fill the buffer.
  while (!ended_ && done < kBufferFrames) {
    const std::int64_t got = reader_.read(pcm_.data() + done * channels, kBufferFrames - done);
    done += got;
    if (got > 0) {
      rewound = false;
      continue;
    }
    // At the end of the file (a second time straight after rewinding: it is empty).
    if (!loop_ || rewound || !reader_.seek(0)) ended_ = true;
    rewound = true;
  }
  if (done == 0) return false;
  alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm_.data(),
               static_cast<ALsizei>(done * channels * static_cast<std::int64_t>(sizeof(std::int16_t))),
               clip_.sample_rate());
  return true;
}

void AudioStream::queue_from(unsigned source, double seconds) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);  // every queued buffer comes back
  const auto frame = std::clamp<std::int64_t>(std::llround(seconds * clip_.sample_rate()), 0, clip_.frames());
  // A failed seek counts as the end: fill() then gives nothing and the queue stays empty.
  ended_ = !reader_.seek(frame);
  for (ALuint b : buffers_)
    if (fill(b)) alSourceQueueBuffers(source, 1, &b);
}

void AudioStream::start(unsigned source, double seconds, bool loop) {
  loop_ = loop;
  queue_from(source, seconds);
}

void AudioStream::update(unsigned source, bool loop, bool hold, double seconds) {
  if (loop && !loop_ && ended_) ended_ = !reader_.seek(0);  // looping again after the end was read
  loop_ = loop;
  // A source also stops when the file is finished; ended_ tells that apart from a queue that was
  // refilled too late.
  if (!hold && !ended_ && state_of(source) == AL_STOPPED) {  // ran dry
    queue_from(source, seconds);
    alSourcePlay(source);
    return;
  }
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source, 1, &b);
    // A buffer that gets no data stays off the queue until queue_from() goes over all of them
    // again.
    if (fill(b)) alSourceQueueBuffers(source, 1, &b);
  }
}

void AudioStream::seek(unsigned source, double seconds) {
  const bool paused = state_of(source) == AL_PAUSED;
  queue_from(source, seconds);
  // The source was stopped by queue_from(), and OpenAL pauses only a playing source, so it has to
  // be started first.
  alSourcePlay(source);
  if (paused) alSourcePause(source);
}

}  // namespace engine
