// Turns a picture the game drew into its application icons: the middle
// square of the picture seen through a round sniper scope (dark ring,
// cross-hair with posts, transparent outside), scaled to each size.
//
//   make_icons PICTURE.png OUT_DIR NAME SIZE...
//
// writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for every size.
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Picture {
  int size = 0;  // square
  std::vector<unsigned char> rgba;
  unsigned char* at(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * size + x) * 4; }
};

// 0 inside the edge, 1 beyond it, with one pixel of smoothing.
float beyond(float distance_past_edge) { return std::clamp(distance_past_edge + 0.5f, 0.f, 1.f); }

Picture middle_square(const unsigned char* pixels, int width, int height) {
  Picture p;
  p.size = std::min(width, height);
  p.rgba.resize(static_cast<std::size_t>(p.size) * p.size * 4);
  const int x0 = (width - p.size) / 2, y0 = (height - p.size) / 2;
  for (int y = 0; y < p.size; ++y)
    std::copy_n(pixels + (static_cast<std::size_t>(y + y0) * width + x0) * 4, p.size * 4, p.at(0, y));
  return p;
}

void mix(unsigned char* px, float r, float g, float b, float amount) {
  px[0] = static_cast<unsigned char>(std::lround(px[0] + (r - px[0]) * amount));
  px[1] = static_cast<unsigned char>(std::lround(px[1] + (g - px[1]) * amount));
  px[2] = static_cast<unsigned char>(std::lround(px[2] + (b - px[2]) * amount));
}

// How much of the pixel the cross-hair covers: thin lines through the
// middle, heavier posts toward the ring.
float crosshair(float dx, float dy, float lens) {
  const float thin = lens * 0.012f, post = lens * 0.05f;
  const float ax = std::abs(dx), ay = std::abs(dy);
  float cover = 0;
  const float half_width = std::max(ax, ay) > lens * 0.55f ? post : thin;
  cover = std::max(cover, 1.f - beyond(std::min(ax, ay) - half_width));
  return cover;
}

void frame_as_scope(Picture& p) {
  const float s = static_cast<float>(p.size), centre = s / 2;
  const float outer = s * 0.49f, lens = s * 0.42f;
  for (int y = 0; y < p.size; ++y) {
    for (int x = 0; x < p.size; ++x) {
      unsigned char* px = p.at(x, y);
      const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Darker toward the lens's edge, as through a real tube.
      const float shade = std::clamp((r / lens - 0.7f) / 0.3f, 0.f, 1.f);
      mix(px, 0, 0, 0, 0.45f * shade * shade);
      if (r < lens) mix(px, 18, 20, 22, crosshair(dx, dy, lens));
      // The ring: dark metal with a lighter rim.
      const float ring = beyond(r - lens);
      const float rim = std::clamp(1.f - std::abs(r - (outer - s * 0.012f)) / (s * 0.01f), 0.f, 1.f);
      mix(px, 28 + 60 * rim, 31 + 62 * rim, 34 + 64 * rim, ring);
      px[3] = static_cast<unsigned char>(std::lround(255 * (1.f - beyond(r - outer))));
    }
  }
}

bool write_size(const Picture& p, int size, const std::filesystem::path& file) {
  std::vector<unsigned char> out(static_cast<std::size_t>(size) * size * 4);
  if (!stbir_resize_uint8_srgb(p.rgba.data(), p.size, p.size, 0, out.data(), size, size, 0, 4, 3, 0)) return false;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  return stbi_write_png(file.c_str(), size, size, 4, out.data(), size * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_icons PICTURE.png OUT_DIR NAME SIZE...\n");
    return 2;
  }
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 4);
  if (!pixels) {
    std::fprintf(stderr, "make_icons: cannot read %s (%s)\n", argv[1], stbi_failure_reason());
    return 1;
  }
  Picture square = middle_square(pixels, width, height);
  stbi_image_free(pixels);
  frame_as_scope(square);
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = std::filesystem::path(argv[2]) / dir / "apps" / (std::string(argv[3]) + ".png");
    if (size < 8 || size > square.size || !write_size(square, size, file)) {
      std::fprintf(stderr, "make_icons: cannot write %s (sizes from 8 to %d)\n", file.c_str(), square.size);
      return 1;
    }
  }
  return 0;
}
