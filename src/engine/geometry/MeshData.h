#pragma once
// Geometry on the CPU side: drawn by the renderer, used by triangle-mesh
// colliders and by the navigation mesh builder. Flat-shaded art keeps one
// normal and one colour per corner.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;           // per vertex, multiplied with the material colour
  std::vector<std::uint32_t> indices;  // triangles

  std::size_t triangle_count() const { return indices.size() / 3; }
  void append(const MeshData& other, const Mat4& transform);
  // Bounds in the mesh's own space.
  Vec3 min_corner() const;
  Vec3 max_corner() const;
  // Gives each triangle its own corners and face normal (flat shading).
  void make_flat();
};

}  // namespace engine
