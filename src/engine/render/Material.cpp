/*
 * Reads a material from data, either as a bare colour or key by key.
 */
#include "engine/render/Material.h"

#include "engine/render/Palette.h"

namespace engine {

void FieldCodec<Material>::decode(const DataNode& n, Material& v, DecodeContext& ctx) {
  if (!n.is_object()) {
    v.color = palette::decode(n);
    return;
  }
  // Keys that are absent leave that member of v as it was, so an object can set just part of a
  // material.
  for (const std::string& k : n.keys()) {
    DataNode e = n[k];
    if (k == "color") {
      v.color = palette::decode(e);
    } else if (k == "texture") {
      FieldCodec<Texture>::decode(e, v.main_texture, ctx);
    } else if (k == "texture_scale") {
      v.texture_scale = e.as_float();
    } else {
      e.fail("unknown key \"" + k + "\" (a material has: color, texture, texture_scale)");
    }
  }
}

}  // namespace engine
