/*
 * Turns a sound file or an array of samples into a clip whose copies share one Data block.
 * decode_file reads and checks just the header, so length, rate and channels are known at once;
 * samples() fills in the PCM on first demand, and release_samples() drops it so that a later call
 * reads the file again. The header is read with stb_vorbis under Emscripten and libsndfile
 * elsewhere, while ClipReader supplies the samples in both.
 */
#include "engine/audio/AudioClip.h"

#ifdef __EMSCRIPTEN__
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#else
#include <sndfile.h>
#endif

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/detail/ClipReader.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// The accessors return references, so an empty clip needs objects that outlive the call.
const std::string kNoName;
const std::vector<std::int16_t> kNoSamples;
const std::filesystem::path kNoFile;

struct Header {
  int sample_rate = 0, channels = 0;
  std::int64_t frames = 0;
};

void check(const std::string& file, const Header& h) {
  if (h.channels < 1 || h.channels > 2)
    throw DataError(file, "header",
                    "expected a mono or stereo sound, found " + std::to_string(h.channels) + " channels");
  if (h.frames <= 0 || h.sample_rate <= 0) throw DataError(file, "header", "expected a sound with samples");
}

#ifdef __EMSCRIPTEN__
// The browser build's clips are Ogg Vorbis (tools/web/pack_sounds.py), read
// with stb_vorbis: libsndfile has no browser build.
Header read_header(const std::string& file) {
  // The error_code overload gives false on a failed lookup instead of throwing, so that case too
  // becomes a DataError.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw DataError(file, "", "expected a sound file (there is none)");
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
  if (!v) throw DataError(file, "", "expected an Ogg Vorbis sound file");
  stb_vorbis_info info = stb_vorbis_get_info(v);
  // The stream length counts samples per channel, which is what frames means here.
  Header h{static_cast<int>(info.sample_rate), info.channels,
           static_cast<std::int64_t>(stb_vorbis_stream_length_in_samples(v))};
  stb_vorbis_close(v);
  return h;
}
#else
Header read_header(const std::string& file) {
  // libsndfile wants the format field zeroed before a file is opened for reading.
  SF_INFO info{};
  SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
  if (!f)
    throw DataError(file, "", std::string("expected a WAV, OGG or FLAC sound file (") + sf_strerror(nullptr) + ")");
  sf_close(f);
  return {info.samplerate, info.channels, static_cast<std::int64_t>(info.frames)};
}
#endif

// Up to `frames` frames of the file; empty when it no longer reads as a
// sound of that many channels.
std::vector<std::int16_t> read_samples(const std::filesystem::path& file, int channels, std::int64_t frames) {
  ClipReader reader(file);
  if (!reader.is_open() || reader.channels() != channels) return {};
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * channels);
  const std::int64_t got = reader.read(samples.data(), frames);
  samples.resize(static_cast<std::size_t>(got) * channels);
  return samples;
}
}  // namespace

AudioClip AudioClip::decode_file(const std::filesystem::path& path, std::string name) {
  const std::string file = path.string();
  const Header h = read_header(file);
  check(file, h);
  auto d = std::make_shared<Data>();
  d->name = name.empty() ? path.stem().string() : std::move(name);
  d->sample_rate = h.sample_rate;
  d->channels = h.channels;
  d->frames = h.frames;
  d->file = path;
  AudioClip c;
  c.data_ = std::move(d);
  return c;
}

AudioClip AudioClip::from_samples(std::string name, int sample_rate, int channels, std::vector<std::int16_t> samples) {
  auto d = std::make_shared<Data>();
  d->name = std::move(name);
  d->sample_rate = sample_rate;
  d->channels = channels;
  // A trailing partial frame is not counted: 5 stereo values make 2 frames.
  d->frames = channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
  d->samples = std::move(samples);
  d->decoded = true;
  AudioClip c;
  c.data_ = std::move(d);
  return c;
}

const std::string& AudioClip::name() const { return data_ ? data_->name : kNoName; }
const std::filesystem::path& AudioClip::file() const { return data_ ? data_->file : kNoFile; }
const std::vector<std::int16_t>& AudioClip::samples() const {
  if (!data_) return kNoSamples;
  const Data& d = *data_;
  if (!d.decoded) {
    // Set before reading, so a file that fails is tried and warned about once, not on each call;
    // release_samples() resets it.
    d.decoded = true;
    // A stereo header of 1000 frames with 900 readable gives 1800 values here, and the resize
    // below adds 200 zeros.
    d.samples = read_samples(d.file, d.channels, d.frames);
    if (d.samples.empty())
      log::warning("sound " + d.file.string() + ": its samples no longer read");
    else  // as long as its header said: a file cut short ends in silence
      d.samples.resize(static_cast<std::size_t>(d.frames) * d.channels);
  }
  return d.samples;
}

void AudioClip::release_samples() const {
  // Without a file there is nothing to decode again, so the only copy must stay.
  if (!data_ || data_->file.empty()) return;
  // Assigning a fresh vector gives the memory back, which clear() would not. Copies of the clip
  // see the change, and a reference kept from samples() then shows an empty vector.
  data_->samples = std::vector<std::int16_t>();
  data_->decoded = false;
}

void FieldCodec<AudioClip>::decode(const DataNode& n, AudioClip& v, DecodeContext&) {
  if (n.is_null()) {
    v = AudioClip();
    return;
  }
  if (!n.is_string()) n.expect("a clip name or null");
  v = AudioClipLibrary::get(n);
}

}  // namespace engine
