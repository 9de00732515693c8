/*
 * Hands out shared, read-only meshes by name, building them on demand and keeping them in one
 * process-wide cache. A lookup tries the cache, then picks a maker by the part of the name before
 * the colon and stores what it makes. Makers for box, plane and sphere are there from the start,
 * and their builders can also be called directly for a fresh, uncached mesh.
 */
#include "engine/geometry/MeshLibrary.h"

#include <cmath>
#include <map>

namespace engine {
namespace {
struct Store {
  std::map<std::string, std::shared_ptr<const MeshData>> meshes;
  std::map<std::string, MeshLibrary::Maker> makers;
};
Store& store() {
  static Store s = [] {
    Store st;
    st.makers["box"] = [](const std::string&) { return std::make_shared<MeshData>(MeshLibrary::box()); };
    st.makers["plane"] = [](const std::string&) { return std::make_shared<MeshData>(MeshLibrary::plane()); };
    st.makers["sphere"] = [](const std::string&) { return std::make_shared<MeshData>(MeshLibrary::sphere()); };
    return st;
  }();
  return s;
}
}  // namespace

std::shared_ptr<const MeshData> MeshLibrary::get(const std::string& name) {
  Store& s = store();
  if (auto it = s.meshes.find(name); it != s.meshes.end()) return it->second;
  // Without a colon, find gives npos and substr keeps the whole name, so "box" and "box:x" both
  // reach the box maker.
  std::string prefix = name.substr(0, name.find(':'));
  auto maker = s.makers.find(prefix);
  if (maker == s.makers.end()) return nullptr;
  auto mesh = maker->second(name);
  // A null result is not cached, so a later request runs the maker again.
  if (mesh) s.meshes[name] = mesh;
  return mesh;
}

void MeshLibrary::register_maker(const std::string& prefix, Maker maker) { store().makers[prefix] = std::move(maker); }
void MeshLibrary::add(const std::string& name, std::shared_ptr<const MeshData> mesh) {
  store().meshes[name] = std::move(mesh);
}
// Also drops meshes put in by add, which makers may not be able to rebuild. Makers stay, and
// shared pointers held by callers keep their meshes alive.
void MeshLibrary::clear_cache() { store().meshes.clear(); }

MeshData MeshLibrary::box(const Vec3& size) {
  MeshData m;
  Vec3 h = size * 0.5f;
  // Six faces, four corners each, counter-clockwise seen from outside.
  const Vec3 n[6] = {vec::right, vec::left, vec::up, vec::down, vec::forward, vec::back};
  for (const Vec3& normal : n) {
    Vec3 a = std::fabs(normal.y) > 0.5f ? vec::forward : vec::up;
    // u cross v equals the normal, which gives the winding. Multiplying by h works per axis: size
    // (2, 4, 6) puts corners at (±1, ±2, ±3).
    Vec3 u = glm::cross(a, normal), v = glm::cross(normal, u);
    auto base = static_cast<std::uint32_t>(m.positions.size());
    const float c[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& k : c) {
      m.positions.push_back((normal + u * k[0] + v * k[1]) * h);
      m.normals.push_back(normal);
      m.colors.emplace_back(1.f);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
  }
  return m;
}

MeshData MeshLibrary::plane(float size) {
  MeshData m;
  float h = size * 0.5f;
  m.positions = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
  m.normals.assign(4, vec::up);
  m.colors.assign(4, Color(1.f));
  m.indices = {0, 2, 1, 0, 3, 2};
  return m;
}

MeshData MeshLibrary::sphere(int rings, int segments) {
  MeshData m;
  for (int r = 0; r <= rings; ++r) {
    float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
    // The last column repeats the first at theta = 2 pi, so a ring has segments + 1 vertices: 13
    // by default.
    for (int s = 0; s <= segments; ++s) {
      float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      Vec3 p(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      m.positions.push_back(p * 0.5f);
      m.normals.push_back(p);
      m.colors.emplace_back(1.f);
    }
  }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      std::uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
      m.indices.insert(m.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
  return m;
}

}  // namespace engine
