#include "engine/audio/AudioClip.h"

#ifdef __EMSCRIPTEN__
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#else
#include <sndfile.h>
#endif

#include "engine/audio/AudioClipLibrary.h"

namespace engine {

namespace {
const std::string kNoName;
const std::vector<std::int16_t> kNoSamples;

#ifdef __EMSCRIPTEN__
struct Decoded {
  short* samples = nullptr;
  ~Decoded() { std::free(samples); }
};
#else
struct SndFile {
  SNDFILE* file = nullptr;
  ~SndFile() {
    if (file) sf_close(file);
  }
};
#endif
}  // namespace

#ifdef __EMSCRIPTEN__
// The browser build's clips are Ogg Vorbis (tools/web/pack_sounds.py), read
// with stb_vorbis: libsndfile has no browser build.
AudioClip AudioClip::decode_file(const std::filesystem::path& path, std::string name) {
  const std::string file = path.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw DataError(file, "", "expected a sound file (there is none)");
  int channels = 0, sample_rate = 0;
  Decoded d;
  const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &sample_rate, &d.samples);
  if (frames < 0 || !d.samples) throw DataError(file, "", "expected an Ogg Vorbis sound file");
  if (channels < 1 || channels > 2)
    throw DataError(file, "header", "expected a mono or stereo sound, found " + std::to_string(channels) + " channels");
  if (frames == 0 || sample_rate <= 0) throw DataError(file, "header", "expected a sound with samples");
  std::vector<std::int16_t> samples(d.samples, d.samples + static_cast<std::size_t>(frames) * channels);
  if (name.empty()) name = path.stem().string();
  return from_samples(std::move(name), sample_rate, channels, std::move(samples));
}
#else
AudioClip AudioClip::decode_file(const std::filesystem::path& path, std::string name) {
  const std::string file = path.string();
  SF_INFO info{};
  SndFile f;
  f.file = sf_open(file.c_str(), SFM_READ, &info);
  if (!f.file)
    throw DataError(file, "", std::string("expected a WAV, OGG or FLAC sound file (") + sf_strerror(nullptr) + ")");
  if (info.channels < 1 || info.channels > 2)
    throw DataError(file, "header",
                    "expected a mono or stereo sound, found " + std::to_string(info.channels) + " channels");
  if (info.frames <= 0 || info.samplerate <= 0) throw DataError(file, "header", "expected a sound with samples");
  std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * info.channels);
  sf_count_t got = sf_readf_short(f.file, samples.data(), info.frames);
  if (got <= 0)
    throw DataError(file, "samples", std::string("expected readable samples (") + sf_strerror(f.file) + ")");
  samples.resize(static_cast<std::size_t>(got) * info.channels);
  if (name.empty()) name = path.stem().string();
  return from_samples(std::move(name), info.samplerate, info.channels, std::move(samples));
}
#endif

AudioClip AudioClip::from_samples(std::string name, int sample_rate, int channels, std::vector<std::int16_t> samples) {
  auto d = std::make_shared<Data>();
  d->name = std::move(name);
  d->sample_rate = sample_rate;
  d->channels = channels;
  d->frames = channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
  d->samples = std::move(samples);
  AudioClip c;
  c.data_ = std::move(d);
  return c;
}

const std::string& AudioClip::name() const { return data_ ? data_->name : kNoName; }
const std::vector<std::int16_t>& AudioClip::samples() const { return data_ ? data_->samples : kNoSamples; }

void FieldCodec<AudioClip>::decode(const DataNode& n, AudioClip& v, DecodeContext&) {
  if (n.is_null()) {
    v = AudioClip();
    return;
  }
  if (!n.is_string()) n.expect("a clip name or null");
  v = AudioClipLibrary::get(n);
}

}  // namespace engine
