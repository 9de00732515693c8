#pragma once
// A sound: 16-bit PCM, interleaved when it has two channels. Copies share
// the samples, so components keep clips by value in their fields; an empty
// clip plays nothing. A clip from a file knows its length from the file's
// header and decodes its samples when they are first asked for (when it is
// first played on a sound device), so clips that never play cost nothing.
// A long one (music) is never decoded whole: the sound device streams it.
//
// In scene and template files a clip field holds a clip name from the sound
// manifest (see AudioClipLibrary), or null.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"  // FieldCodec.h needs Object complete

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;

  // A WAV, OGG or FLAC file (mono or stereo), its header read now; throws
  // DataError naming the file. Not cached: AudioClipLibrary keeps the clips.
  static AudioClip decode_file(const std::filesystem::path& file, std::string name = {});
  // A clip made in code (tests, generated tones).
  static AudioClip from_samples(std::string name, int sample_rate, int channels, std::vector<std::int16_t> samples);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip& o) const { return data_ == o.data_; }

  const std::string& name() const;
  // Seconds; 0 for an empty clip (seconds() in double precision).
  float length() const { return static_cast<float>(seconds()); }
  double seconds() const { return data_ ? static_cast<double>(data_->frames) / data_->sample_rate : 0.0; }
  int sample_rate() const { return data_ ? data_->sample_rate : 0; }
  int channels() const { return data_ ? data_->channels : 0; }
  std::int64_t frames() const { return data_ ? data_->frames : 0; }
  // Clips from files longer than this stream on a sound device: the
  // seconds of music a mission plays would take megabytes when whole.
  static constexpr double kStreamSeconds = 10;
  bool streams() const { return data_ && !data_->file.empty() && seconds() > kStreamSeconds; }
  // The file it comes from; empty for a clip made in code.
  const std::filesystem::path& file() const;
  // Decoded now if not yet; a file that no longer reads gives no samples
  // (and a warning).
  const std::vector<std::int16_t>& samples() const;
  // Lets the decoded samples go (the sound device keeps its own copy); a
  // later samples() decodes the file again. Nothing for a clip made in code.
  void release_samples() const;
  // Identity of the shared samples (the device keeps one buffer per clip).
  const void* id() const { return data_.get(); }

 private:
  struct Data {
    std::string name;
    int sample_rate = 0;
    int channels = 0;
    std::int64_t frames = 0;
    std::filesystem::path file;  // empty: made in code, samples always held
    mutable std::vector<std::int16_t> samples;
    mutable bool decoded = false;
  };
  std::shared_ptr<const Data> data_;
};

// A clip name from the manifest, or null.
template <>
struct FieldCodec<AudioClip> : NoRemap<AudioClip> {
  static const char* type_name() { return "clip"; }
  static void decode(const DataNode& n, AudioClip& v, DecodeContext& ctx);
};

}  // namespace engine
