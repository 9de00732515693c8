#pragma once
// Meshes by name. Built-in shapes are made in code ("box", "plane",
// "sphere"); modules register more makers (the renderer adds the rest of the
// procedural shapes and the model files of assets/models/). A mesh is made
// once and shared.
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry/MeshData.h"

namespace engine {

class MeshLibrary {
 public:
  using Maker = std::function<std::shared_ptr<const MeshData>(const std::string& name)>;

  // The mesh of this name, or null when no maker knows it.
  static std::shared_ptr<const MeshData> get(const std::string& name);
  // Makers for names of the form "<prefix>:<rest>" (or exactly prefix).
  static void register_maker(const std::string& prefix, Maker maker);
  static void add(const std::string& name, std::shared_ptr<const MeshData> mesh);
  static void clear_cache();

  // Unit shapes centred on the origin.
  static MeshData box(const Vec3& size = Vec3(1.f));
  static MeshData plane(float size = 10.f);  // faces +Y
  static MeshData sphere(int rings = 8, int segments = 12);
};

}  // namespace engine
