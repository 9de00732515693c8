/*
 * Turns a parameter string into a coloured triangle mesh. parse fills and checks the parameters;
 * build samples height_at at the corners of a square grid, then gives each cell two triangles with
 * vertices of their own, so that a face has a single normal and colour. The randomness all comes
 * from hash2, and nothing is kept between calls, so equal parameters give an equal mesh. Code that
 * asks height_at for the ground under a point must pass the parameters the mesh was built with.
 */
#include "engine/render/Terrain.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Palette.h"

namespace engine {
namespace {
// Negative coordinates are cast to unsigned before they are multiplied, so the arithmetic wraps
// instead of overflowing a signed integer.
std::uint32_t hash2(std::int32_t x, std::int32_t z, std::uint32_t seed) {
  std::uint32_t h =
      seed * 0x9e3779b1u ^ static_cast<std::uint32_t>(x) * 0x85ebca6bu ^ static_cast<std::uint32_t>(z) * 0xc2b2ae35u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

// Keeps the low 24 bits, which a float holds exactly, so the result spans 0 to 1 with both ends
// possible.
float lattice(std::int32_t x, std::int32_t z, std::uint32_t seed) {
  return static_cast<float>(hash2(x, z, seed) & 0xffffff) / 16777215.f;
}

float smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise in 0..1.
float value_noise(float x, float z, std::uint32_t seed) {
  // Floor, not a plain cast, keeps the noise continuous below zero: x = -0.25 lies in cell -1 at
  // fraction 0.75, where truncation would give cell 0 and fraction -0.25.
  float fx = std::floor(x), fz = std::floor(z);
  auto ix = static_cast<std::int32_t>(fx), iz = static_cast<std::int32_t>(fz);
  float tx = smooth(x - fx), tz = smooth(z - fz);
  float a = lattice(ix, iz, seed), b = lattice(ix + 1, iz, seed);
  float c = lattice(ix, iz + 1, seed), d = lattice(ix + 1, iz + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

float smoothstep(float lo, float hi, float v) { return smooth(clamp01((v - lo) / (hi - lo))); }

float number(std::string_view key, std::string_view text) {
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed, so "12m" is refused as well as an empty value.
  if (ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("terrain parameter \"" + std::string(key) + "\" expects a number, not \"" +
                                std::string(text) + "\"");
  return v;
}

// Flat ground, low hills and high ground per ground style; steep faces are
// rock everywhere.
Color face_color(float slope, float rise, float jitter, TerrainGround ground) {
  auto pick = [](const char* name) { return *palette::find(name); };
  Color c;
  // Slope is 1 minus the normal's y: 0 is level, 0.42 is about 55 degrees and 0.26 about 42. Both
  // steepness tests come first, so the ground styles below only colour gentler faces.
  if (slope > 0.42f) {
    c = lerp(pick("rock"), pick("rock_dark"), jitter);
  } else if (slope > 0.26f) {
    c = lerp(pick(ground == TerrainGround::desert ? "sand" : "dirt"), pick("rock"), jitter * 0.5f);
  } else if (ground == TerrainGround::desert) {
    c = rise < 0.3f ? lerp(pick("sand"), pick("dry_grass"), jitter * 0.35f)
                    : lerp(pick("sand"), pick("dirt"), 0.3f + jitter * 0.4f);
  } else if (ground == TerrainGround::alpine && rise > 0.6f) {
    c = lerp(pick("snow"), pick("rock"), jitter * 0.25f);
  } else if (ground == TerrainGround::snow) {
    // Snow everywhere but the steep faces, thinner and greyer up the hills.
    c = lerp(pick("snow"), pick("rock"), rise < 0.3f ? jitter * 0.08f : 0.1f + jitter * 0.2f);
  } else if (ground == TerrainGround::jungle) {
    c = rise < 0.04f ? lerp(pick("grass"), pick("dirt"), jitter * 0.3f)
                     : lerp(pick("leaf_dark"), pick("grass_dark"), jitter * 0.6f);
  } else if (rise < 0.04f) {
    // Alpine ground with a rise of 0.6 or less also ends up in these grass cases. Here a jitter
    // above 0.8, about one face in five, makes a distinctly dry patch.
    c = lerp(pick("grass_light"), pick("dry_grass"), jitter > 0.8f ? 0.7f : jitter * 0.3f);
  } else if (rise < 0.55f) {
    c = lerp(pick("grass"), pick("grass_light"), jitter * 0.6f);
  } else {
    c = lerp(pick("grass_dark"), pick("grass"), jitter * 0.5f);
  }
  float shade = 0.96f + 0.08f * jitter;  // faceted look: neighbours differ a little
  return {c.r * shade, c.g * shade, c.b * shade, 1.f};
}
}  // namespace

TerrainParams TerrainParams::parse(std::string_view text) {
  TerrainParams p;
  // Takes one item off the front per turn. Empty text keeps the defaults, a trailing comma is
  // accepted, an empty item between commas throws, and the last of a repeated key wins.
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    std::size_t eq = item.find('=');
    if (eq == std::string_view::npos)
      throw std::invalid_argument("terrain parameter \"" + std::string(item) + "\" expects key=value");
    std::string_view key = item.substr(0, eq), value = item.substr(eq + 1);
    float v = number(key, value);
    if (key == "seed") {
      p.seed = static_cast<std::uint32_t>(v);
    } else if (key == "size") {
      p.size = v;
    } else if (key == "height") {
      p.height = v;
    } else if (key == "roughness") {
      p.roughness = clamp01(v);
    } else if (key == "flat") {
      p.flat = v;
    } else if (key == "cells") {
      p.cells = static_cast<int>(v);
    } else if (key == "ground") {
      // The range test runs before the casts, so they only see values an int can hold; 1.5 fails
      // because it truncates to 1.
      if (v < 0 || v > 4 || v != static_cast<float>(static_cast<int>(v)))
        throw std::invalid_argument("terrain ground must be 0, 1, 2, 3 or 4");
      p.ground = static_cast<TerrainGround>(static_cast<int>(v));
    } else {
      throw std::invalid_argument("unknown terrain parameter \"" + std::string(key) +
                                  "\" (known: seed, size, height, roughness, flat, cells, ground)");
    }
  }
  // Checked after the loop, so the order of keys does not matter. Both values are divisors later,
  // and 512 cells already mean 1,572,864 vertices.
  if (p.size <= 0) throw std::invalid_argument("terrain size must be above 0");
  if (p.cells < 1 || p.cells > 512) throw std::invalid_argument("terrain cells must be 1..512");
  return p;
}

float Terrain::height_at(const TerrainParams& p, float x, float z) {
  // The broadest hills scale with the terrain: a size of 200 gives noise cells of 60 units, then
  // about 29, 14 and 6.5 in the finer octaves.
  float wavelength = p.size * 0.3f;
  float n = 0, amp = 1, total = 0, f = 1 / wavelength;
  for (int octave = 0; octave < 4; ++octave) {
    n += amp * value_noise(x * f, z * f, p.seed + octave * 101u);
    total += amp;
    amp *= p.roughness;
    f *= 2.1f;
  }
  // Dividing by the summed amplitudes brings n back to 0..1 for any roughness.
  n /= total;
  float dist = std::sqrt(x * x + z * z);
  float hills = std::pow(smoothstep(0.25f, 0.85f, n), 1.2f) * 0.8f + 0.2f * n;
  float rim = smoothstep(p.size * 0.25f, p.size * 0.5f, dist) * 0.6f;  // the edges rise and frame the view
  // With flat = 30 this is 0 up to distance 30 and reaches 1 at 55. The added 1 keeps the two
  // bounds apart when flat is 0.
  float open = smoothstep(p.flat, p.flat * 1.8f + 1.f, dist);          // flat ground to play on
  // Hills reach at most 1 and the rim adds up to 0.6, so ground near the edges can stand at 1.6
  // times height.
  return p.height * (hills + rim) * open;
}

MeshData Terrain::build(const TerrainParams& p) {
  int n = p.cells;
  float cell = p.size / static_cast<float>(n), half = p.size * 0.5f;
  std::vector<Vec3> grid(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1));
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i <= n; ++i) {
      float x = -half + static_cast<float>(i) * cell, z = -half + static_cast<float>(j) * cell;
      // Border corners stay put, so the outline remains an exact square; inner ones move by at
      // most 0.3 of a cell on each axis. The height is sampled after the shift.
      if (i > 0 && i < n && j > 0 && j < n) {  // shift inner corners so the grid does not show
        x += (lattice(i, j, p.seed ^ 0x51u) - 0.5f) * cell * 0.6f;
        z += (lattice(i, j, p.seed ^ 0xa7u) - 0.5f) * cell * 0.6f;
      }
      grid[j * (n + 1) + i] = Vec3(x, height_at(p, x, z), z);
    }
  }
  MeshData m;
  const auto vertices = static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 6;  // two faces a cell, unshared
  m.positions.reserve(vertices);
  m.normals.reserve(vertices);
  m.colors.reserve(vertices);
  m.indices.reserve(vertices);
  // Corners must come in the order that makes the cross product point up, because face_color reads
  // the slope from normal.y.
  auto face = [&](const Vec3& a, const Vec3& b, const Vec3& c, std::uint32_t salt) {
    Vec3 normal = normalized(glm::cross(b - a, c - a));
    float rise = p.height > 0 ? ((a.y + b.y + c.y) / 3.f) / p.height : 0.f;
    Color col = face_color(1.f - normal.y, rise, lattice(static_cast<std::int32_t>(salt), 7, p.seed), p.ground);
    for (const Vec3* v : {&a, &b, &c}) {
      m.positions.push_back(*v);
      m.normals.push_back(normal);
      m.colors.push_back(col);
      m.indices.push_back(static_cast<std::uint32_t>(m.indices.size()));
    }
  };
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const Vec3& a = grid[j * (n + 1) + i];
      const Vec3& b = grid[j * (n + 1) + i + 1];
      const Vec3& c = grid[(j + 1) * (n + 1) + i];
      const Vec3& d = grid[(j + 1) * (n + 1) + i + 1];
      // Two numbers per cell, one for each face's jitter: with n = 40, cell i = 3, j = 2 gets 166
      // and 167.
      auto salt = static_cast<std::uint32_t>((j * n + i) * 2);
      if ((i + j) % 2 == 0) {  // alternate the diagonal for a less regular look
        face(a, c, b, salt);
        face(b, c, d, salt + 1);
      } else {
        face(a, c, d, salt);
        face(a, d, b, salt + 1);
      }
    }
  }
  return m;
}

}  // namespace engine
