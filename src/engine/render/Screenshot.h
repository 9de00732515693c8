#pragma once
// PNG pictures of what the window shows. A request names the frame (the
// world's frame count; the first frame is 1); the renderer reads the
// pixels of that frame after the interface is drawn, before the swap.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class Screenshot {
 public:
  // A frame of 0 or less means the next frame drawn.
  static void request(std::filesystem::path file, std::int64_t frame = 0);
  static bool pending();
  static void cancel();
  static bool due(std::int64_t frame);
  static const std::filesystem::path& requested_file();
  // Marks the request done and writes the picture; false (with a log line)
  // when the file cannot be written.
  static bool complete(int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up);
  // How many pictures were written since the program started.
  static int written();

  static bool write_png(const std::filesystem::path& file, int width, int height,
                        const std::vector<std::uint8_t>& rgba_bottom_up);
};

}  // namespace engine
