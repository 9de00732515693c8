/*
 * Merges, measures and flattens triangle meshes whose corners are indices into parallel vertex
 * arrays. Normals and colours may be shorter than positions when read; append and make_flat fill
 * in what they need.
 */
#include "engine/geometry/MeshData.h"

#include <limits>

namespace engine {

void MeshData::append(const MeshData& other, const Mat4& m) {
  // Taken before any vertex is added: with 4 vertices here, the other mesh's index 2 becomes 6.
  auto base = static_cast<std::uint32_t>(positions.size());
  // The inverse transpose keeps normals at right angles to surfaces under uneven scaling.
  Mat3 nm = glm::transpose(glm::inverse(Mat3(m)));
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(Vec3(m * Vec4(other.positions[i], 1.f)));
    normals.push_back(i < other.normals.size() ? normalized(nm * other.normals[i]) : vec::up);
    colors.push_back(i < other.colors.size() ? other.colors[i] : Color(1.f));
  }
  for (auto idx : other.indices) indices.push_back(base + idx);
}

Vec3 MeshData::min_corner() const {
  Vec3 lo(std::numeric_limits<float>::max());
  for (auto& p : positions) lo = glm::min(lo, p);
  return positions.empty() ? Vec3(0.f) : lo;
}

Vec3 MeshData::max_corner() const {
  Vec3 hi(std::numeric_limits<float>::lowest());
  for (auto& p : positions) hi = glm::max(hi, p);
  return positions.empty() ? Vec3(0.f) : hi;
}

void MeshData::make_flat() {
  MeshData flat;
  // The bound leaves out an incomplete last triangle.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    Vec3 p[3];
    for (int k = 0; k < 3; ++k) p[k] = positions[indices[t + k]];
    // A triangle without area gets a zero normal.
    Vec3 n = normalized(glm::cross(p[1] - p[0], p[2] - p[0]));
    for (int k = 0; k < 3; ++k) {
      flat.positions.push_back(p[k]);
      flat.normals.push_back(n);
      std::uint32_t src = indices[t + k];
      flat.colors.push_back(src < colors.size() ? colors[src] : Color(1.f));
      flat.indices.push_back(static_cast<std::uint32_t>(flat.positions.size() - 1));
    }
  }
  *this = std::move(flat);
}

}  // namespace engine
