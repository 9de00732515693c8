#pragma once
// How a renderer's surface looks: a colour multiplied with the mesh's vertex
// colours and, when set, a main texture. Meshes carry no texture
// coordinates; a texture is projected along the axis each face looks down
// (in the mesh's own space), `texture_scale` repeats per unit.
#include "engine/render/Texture.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct Material {
  Color color{1.f};
  Texture main_texture;
  float texture_scale = 1.f;

  bool operator==(const Material&) const = default;
};

// A colour alone, or {"color", "texture", "texture_scale"}.
template <>
struct FieldCodec<Material> : NoRemap<Material> {
  static const char* type_name() { return "material"; }
  static void decode(const DataNode& n, Material& v, DecodeContext& ctx);
};

}  // namespace engine
