/*
 * Pairs shared geometry with a bounding sphere computed once, at construction, and resolves the
 * mesh names found in data fields.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include "engine/geometry/MeshLibrary.h"

namespace engine {

Mesh::Mesh(std::shared_ptr<const MeshData> data, std::string name) : data_(std::move(data)), name_(std::move(name)) {
  if (!data_ || data_->positions.empty()) return;
  Vec3 lo = data_->min_corner(), hi = data_->max_corner();
  // The sphere encloses the bounding box: corners (0, 0, 0) and (2, 2, 1) give centre (1, 1, 0.5)
  // and radius 1.5.
  center_ = (lo + hi) * 0.5f;
  radius_ = glm::length(hi - lo) * 0.5f;
}

Mesh Mesh::named(const std::string& name) {
  auto data = MeshLibrary::get(name);
  if (!data) throw std::invalid_argument("no mesh maker knows the name \"" + name + "\"");
  return Mesh(std::move(data), name);
}

void FieldCodec<Mesh>::decode(const DataNode& n, Mesh& v, DecodeContext&) {
  // Null clears the field to an empty mesh, which tests as false.
  if (n.is_null()) {
    v = Mesh();
    return;
  }
  if (!n.is_string()) n.expect("a mesh name");
  try {
    v = Mesh::named(n.as_string());
  } catch (const std::invalid_argument& e) {
    n.fail(std::string("expected a mesh name: ") + e.what() +
           " (known: box, plane, sphere, cylinder, cone, capsule, rock:<seed>, terrain:<parameters>, model:<name>)");
  }
}

}  // namespace engine
