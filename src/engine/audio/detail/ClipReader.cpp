/*
 * Decodes a sound file into 16-bit frames, with one of two decoders chosen at compile time behind
 * the same methods. Impl holds the open file, and a null handle means that opening failed: reads
 * then give 0 frames and seeks are refused. The read position lives in the decoder, so read() goes
 * on from wherever the last read() or seek() left it.
 */
#include "engine/audio/detail/ClipReader.h"

#ifdef __EMSCRIPTEN__
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
#else
#include <sndfile.h>
#endif

#include <algorithm>
#include <climits>

namespace engine {

#ifdef __EMSCRIPTEN__
struct ClipReader::Impl {
  stb_vorbis* file = nullptr;
  int channels = 0;
};

ClipReader::ClipReader(const std::filesystem::path& path) : impl_(std::make_unique<Impl>()) {
  int error = 0;
  impl_->file = stb_vorbis_open_filename(path.string().c_str(), &error, nullptr);
  if (impl_->file) impl_->channels = stb_vorbis_get_info(impl_->file).channels;
}

ClipReader::~ClipReader() {
  if (impl_->file) stb_vorbis_close(impl_->file);
}

std::int64_t ClipReader::read(std::int16_t* out, std::int64_t frames) {
  if (!impl_->file || frames <= 0) return 0;
  std::int64_t done = 0;
  while (done < frames) {
    // The decoder takes its size as an int count of shorts; the cap keeps frames × channels within
    // an int for up to two channels.
    const auto shorts = static_cast<int>(std::min<std::int64_t>(frames - done, INT_MAX / 2) * impl_->channels);
    const int got =
        stb_vorbis_get_samples_short_interleaved(impl_->file, impl_->channels, out + done * impl_->channels, shorts);
    if (got <= 0) break;
    // The result counts frames, not shorts: a request for 1000 stereo frames passes 2000 and gets
    // at most 1000 back.
    done += got;
  }
  return done;
}

int ClipReader::channels() const { return impl_->channels; }

bool ClipReader::seek(std::int64_t frame) {
  // The frame is narrowed to unsigned, so a larger one is refused instead of wrapping round to an
  // early place.
  return impl_->file && frame >= 0 && frame <= UINT_MAX &&
         stb_vorbis_seek(impl_->file, static_cast<unsigned>(frame)) != 0;
}
#else
struct ClipReader::Impl {
  SNDFILE* file = nullptr;
  SF_INFO info{};
};

ClipReader::ClipReader(const std::filesystem::path& path) : impl_(std::make_unique<Impl>()) {
  impl_->file = sf_open(path.string().c_str(), SFM_READ, &impl_->info);
}

ClipReader::~ClipReader() {
  if (impl_->file) sf_close(impl_->file);
}

std::int64_t ClipReader::read(std::int16_t* out, std::int64_t frames) {
  if (!impl_->file || frames <= 0) return 0;
  // A negative result becomes 0, so callers can add up what they get.
  return std::max<sf_count_t>(sf_readf_short(impl_->file, out, frames), 0);
}

int ClipReader::channels() const { return impl_->file ? impl_->info.channels : 0; }

bool ClipReader::seek(std::int64_t frame) { return impl_->file && sf_seek(impl_->file, frame, SEEK_SET) == frame; }
#endif

bool ClipReader::is_open() const { return impl_->file != nullptr; }

}  // namespace engine
