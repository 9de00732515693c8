#pragma once
// Draws a mesh at its object's transform with a material. Drawn while the
// component is enabled and its object active, by every camera whose culling
// mask holds the object's layer. The shadow flags are kept as data (the
// scene toner switches them off); this renderer draws no shadows.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {

class MeshRenderer : public Component {
  FARSHOT_COMPONENT(MeshRenderer, Component)
 public:
  Mesh mesh;
  Material material;
  bool cast_shadows = true;
  bool receive_shadows = true;

  // Throws std::invalid_argument for a name the mesh library does not know.
  void set_mesh(const std::string& name) { mesh = Mesh::named(name); }
  void set_main_texture(const Texture& texture) { material.main_texture = texture; }
};

}  // namespace engine
