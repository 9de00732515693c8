/*
 * Builds round low-poly meshes by turning a profile about the Y axis. Cylinder, cone, capsule and
 * sphere each describe a list of rings from bottom to top and hand it to lathe(), which makes the
 * vertices, side triangles and end caps. A rock is a sphere whose corners are then moved at
 * random, repeatably for a given seed.
 */
#include "engine/render/detail/Shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/base/Random.h"

namespace engine {
namespace {
struct RingPoint {
  float radius, y;
};

void add_triangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The cross product's length is twice the triangle's area, so this drops triangles with no area.
  // The positions must already be in the mesh.
  Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (glm::length(n) < 1e-9f) return;  // rings of radius 0 meet in a point
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Turns a profile (bottom to top) about +Y; closes the ends with caps when
// their radius is not zero.
MeshData lathe(const std::vector<RingPoint>& profile, int segments) {
  MeshData m;
  auto ring_start = [&](std::size_t i) { return static_cast<std::uint32_t>(i * segments); };
  for (const RingPoint& p : profile) {
    for (int s = 0; s < segments; ++s) {
      float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      m.positions.emplace_back(p.radius * std::cos(a), p.y, p.radius * std::sin(a));
      m.normals.push_back(normalized(Vec3(std::cos(a), 0, std::sin(a))));
      m.colors.emplace_back(1.f);
    }
  }
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    for (int s = 0; s < segments; ++s) {
      // The modulo joins the last segment to the first. Corner order a, c, b makes the face's
      // cross product point outward; swapping two would turn the side inside out.
      std::uint32_t a = ring_start(i) + s, b = ring_start(i) + (s + 1) % segments;
      std::uint32_t c = ring_start(i + 1) + s, d = ring_start(i + 1) + (s + 1) % segments;
      add_triangle(m, a, c, b);
      add_triangle(m, b, c, d);
    }
  }
  auto cap = [&](std::size_t i, bool bottom) {
    // A pointed end needs no cap. A cone of 10 segments thus gets 10 side triangles and 10 in its
    // base.
    if (profile[i].radius <= 0) return;
    auto centre = static_cast<std::uint32_t>(m.positions.size());
    m.positions.emplace_back(0, profile[i].y, 0);
    m.normals.push_back(bottom ? vec::down : vec::up);
    m.colors.emplace_back(1.f);
    for (int s = 0; s < segments; ++s) {
      std::uint32_t a = ring_start(i) + s, b = ring_start(i) + (s + 1) % segments;
      if (bottom)
        add_triangle(m, centre, a, b);
      else
        add_triangle(m, centre, b, a);
    }
  };
  cap(0, true);
  cap(profile.size() - 1, false);
  return m;
}

std::vector<RingPoint> hemisphere_rings(int rings, float centre_y, bool top) {
  std::vector<RingPoint> out;
  for (int r = 0; r <= rings; ++r) {
    float phi = 0.5f * kPi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the equator
    float y = 0.5f * std::sin(phi), radius = 0.5f * std::cos(phi);
    // The pole's radius is set to exactly 0 because the float cosine of a quarter turn is not.
    // Rings run from equator to pole, so the lower half is reversed below to keep the profile
    // going upward.
    out.push_back({r == rings ? 0.f : radius, centre_y + (top ? y : -y)});
  }
  if (!top) std::reverse(out.begin(), out.end());
  return out;
}
}  // namespace

MeshData Shapes::cylinder(int segments) { return lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, std::max(segments, 3)); }

MeshData Shapes::cone(int segments) { return lathe({{0.5f, -0.5f}, {0.f, 0.5f}}, std::max(segments, 3)); }

MeshData Shapes::capsule(int segments, int cap_rings) {
  cap_rings = std::max(cap_rings, 1);
  // The halves are centred at y = -0.5 and 0.5, so the capsule reaches from -1 to 1, and joining
  // their equator rings forms its straight side.
  auto profile = hemisphere_rings(cap_rings, -0.5f, false);
  auto top = hemisphere_rings(cap_rings, 0.5f, true);
  profile.insert(profile.end(), top.begin(), top.end());
  return lathe(profile, std::max(segments, 3));
}

MeshData Shapes::sphere(int rings, int segments) {
  rings = std::max(rings, 2);
  std::vector<RingPoint> profile;
  for (int r = 0; r <= rings; ++r) {
    float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);  // from the south pole up
    profile.push_back({r == 0 || r == rings ? 0.f : 0.5f * std::sin(phi), -0.5f * std::cos(phi)});
  }
  return lathe(profile, std::max(segments, 3));
}

MeshData Shapes::rock(std::uint32_t seed, int rings, int segments) {
  MeshData m = sphere(rings, segments);
  // Numbers are drawn once per distinct corner in vertex order, so changing the order in which
  // lathe() emits vertices would reshape the rock of every seed.
  Random rng(seed * 7919u + 17u);
  // Corners at one place (the poles) must move together or the rock tears.
  std::map<std::tuple<int, int, int>, Vec3> moved;
  for (Vec3& p : m.positions) {
    // Rounding to 1/10000 lets corners that differ only by float error share one key.
    auto key =
        std::make_tuple(int(std::lround(p.x * 1e4f)), int(std::lround(p.y * 1e4f)), int(std::lround(p.z * 1e4f)));
    auto it = moved.find(key);
    if (it == moved.end()) {
      Vec3 q = p * rng.range(0.75f, 1.15f) + Vec3(rng.range(-0.06f, 0.06f), 0, rng.range(-0.06f, 0.06f));
      // Flattens the rock: a pole at y = 0.5 scaled by 1 ends at 0.35.
      q.y *= 0.7f;
      it = moved.emplace(key, q).first;
    }
    p = it->second;
  }
  return m;
}

}  // namespace engine
