#pragma once
// Reads a sound file's samples a piece at a time, as 16-bit PCM (interleaved
// when stereo): whole clips decode through it, and long ones stream.
// libsndfile on the desktop, stb_vorbis in the browser build.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class ClipReader {
 public:
  // A reader that failed to open reads nothing (is_open() false).
  explicit ClipReader(const std::filesystem::path& file);
  ~ClipReader();
  ClipReader(const ClipReader&) = delete;
  ClipReader& operator=(const ClipReader&) = delete;

  bool is_open() const;
  int channels() const;
  // Up to `frames` frames into out (frames × channels samples); fewer at the
  // end of the file, 0 past it.
  std::int64_t read(std::int16_t* out, std::int64_t frames);
  // Moves to a frame from the start; false when the file cannot seek there.
  bool seek(std::int64_t frame);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
