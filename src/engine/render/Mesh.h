#pragma once
// A renderer's mesh: a name from the mesh library and the shared geometry,
// with the bounding sphere used to skip what a camera cannot see.
#include <memory>
#include <string>

#include "engine/geometry/MeshData.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"  // FieldCodec.h needs the complete Object

namespace engine {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::shared_ptr<const MeshData> data, std::string name = {});
  // From the mesh library; throws std::invalid_argument for a name no maker
  // knows (or a malformed one) and DataError for a bad model file.
  static Mesh named(const std::string& name);

  const std::string& name() const { return name_; }
  const MeshData* data() const { return data_.get(); }
  const std::shared_ptr<const MeshData>& shared() const { return data_; }
  const Vec3& bounds_center() const { return center_; }
  float bounds_radius() const { return radius_; }
  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Mesh& o) const { return data_ == o.data_; }

 private:
  std::shared_ptr<const MeshData> data_;
  std::string name_;
  Vec3 center_{0.f};
  float radius_ = 0;
};

// A mesh field: a mesh library name ("box", "terrain:seed=3", "model:crate").
template <>
struct FieldCodec<Mesh> : NoRemap<Mesh> {
  static const char* type_name() { return "mesh"; }
  static void decode(const DataNode& n, Mesh& v, DecodeContext&);
};

}  // namespace engine
