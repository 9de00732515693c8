#pragma once
// Procedural low-poly solids, centred on the origin with unit size like the
// mesh library's box: a diameter of 1, height 1 (the capsule 2, as the
// capsule collider's default). Faces wind counter-clockwise seen from
// outside, so a face normal cross(b - a, c - a) points out.
#include <cstdint>

#include "engine/geometry/MeshData.h"

namespace engine {

class Shapes {
 public:
  static MeshData cylinder(int segments = 10);
  static MeshData cone(int segments = 10);
  static MeshData capsule(int segments = 10, int cap_rings = 3);
  static MeshData sphere(int rings = 6, int segments = 10);
  // A lumpy, slightly flattened ball; the same seed gives the same rock.
  static MeshData rock(std::uint32_t seed, int rings = 4, int segments = 7);
};

}  // namespace engine
