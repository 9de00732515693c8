/*
 * Holds at most one pending screenshot request and writes finished pictures as PNG files. The
 * renderer asks due() for each frame, reads the pixels and passes them to complete(), which uses
 * up the request and calls write_png(). The request and the count are plain globals without
 * locking.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"

namespace engine {
namespace {
struct Request {
  std::filesystem::path file;
  std::int64_t frame;
};
std::optional<Request> g_request;
int g_written = 0;
}  // namespace

void Screenshot::request(std::filesystem::path file, std::int64_t frame) {
  // A second request replaces one that is still pending.
  g_request = Request{std::move(file), frame};
}

bool Screenshot::pending() { return g_request.has_value(); }

void Screenshot::cancel() { g_request.reset(); }

// At or after the named frame, so a request for frame 10 is still met if the next check comes at
// frame 12.
bool Screenshot::due(std::int64_t frame) { return g_request && frame >= g_request->frame; }

const std::filesystem::path& Screenshot::requested_file() {
  static const std::filesystem::path none;
  return g_request ? g_request->file : none;
}

bool Screenshot::complete(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (!g_request) return false;
  std::filesystem::path file = std::move(g_request->file);
  // Cleared before writing, so a failed write is not tried again on every following frame.
  g_request.reset();
  if (!write_png(file, width, height, rgba)) return false;
  ++g_written;
  log::info("screenshot written to " + file.string() + " (" + std::to_string(width) + "x" + std::to_string(height) +
            ")");
  return true;
}

int Screenshot::written() { return g_written; }

bool Screenshot::write_png(const std::filesystem::path& file, int width, int height,
                           const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    log::error("screenshot " + file.string() + ": no pixels to write");
    return false;
  }
  std::error_code ec;
  // The error code is not examined here. If the folder is missing, the write below fails and is
  // logged.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // OpenGL reads rows bottom first; PNG rows go top first.
  std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> top_first(row * height);
  // With a height of 3, output row 0 comes from input row 2.
  for (int y = 0; y < height; ++y) std::copy_n(rgba.data() + row * (height - 1 - y), row, top_first.data() + row * y);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, top_first.data(), static_cast<int>(row))) {
    log::error("screenshot: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace engine
