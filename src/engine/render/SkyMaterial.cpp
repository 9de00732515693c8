/*
 * Reads skies from JSON and shares the named ones. decode_sky() accepts null for no sky, a name
 * that goes through load_sky() and its cache, or an inline object that becomes a separate sky.
 * Both kinds of object are filled by SkyMaterial::decode(), where absent keys keep the values the
 * material already has.
 */
#include "engine/render/SkyMaterial.h"

#include <filesystem>
#include <map>

#include "engine/base/Assets.h"
#include "engine/render/Palette.h"

namespace engine {
namespace {
std::map<std::string, Sky>& cache() {
  static std::map<std::string, Sky> c;
  return c;
}
}  // namespace

void SkyMaterial::decode(const DataNode& n) {
  if (!n.is_object()) n.expect("a sky object");
  for (const std::string& k : n.keys()) {
    DataNode v = n[k];
    if (k == "top") {
      top = palette::decode(v);
    } else if (k == "horizon") {
      horizon = palette::decode(v);
    } else if (k == "bottom") {
      bottom = palette::decode(v);
    } else if (k == "exponent") {
      exponent = v.as_float();
    } else if (k == "texture") {
      if (!v.is_string()) v.expect("the name of a texture in assets/textures/");
      // Checked before loading, so the error points at the node that names the texture.
      if (!std::filesystem::exists(assets::path("textures/" + v.as_string() + ".png")))
        v.fail("expected the name of a texture in assets/textures/ (there is no \"" + v.as_string() + ".png\")");
      texture = Texture::load(v.as_string());
    } else if (k == "rotation") {
      rotation = v.as_float();
    } else if (k == "sun_color") {
      sun_color = palette::decode(v);
    } else if (k == "sun_size") {
      sun_size = v.as_float();
    } else {
      v.fail("unknown key \"" + k +
             "\" (a sky has: top, horizon, bottom, exponent, texture, rotation, sun_color, sun_size)");
    }
  }
}

// Two spellings reach the rotation. An unknown name changes nothing and returns false.
bool SkyMaterial::set_float(const std::string& property, float value) {
  if (property == "_Rotation" || property == "rotation") {
    rotation = value;
  } else if (property == "exponent") {
    exponent = value;
  } else if (property == "sun_size") {
    sun_size = value;
  } else {
    return false;
  }
  return true;
}

float SkyMaterial::get_float(const std::string& property) const {
  if (property == "_Rotation" || property == "rotation") return rotation;
  if (property == "exponent") return exponent;
  if (property == "sun_size") return sun_size;
  // An unknown name reads as 0, which looks the same as a property that is 0.
  return 0;
}

Sky load_sky(const std::string& name) {
  // Users of one name share one object, so a change to it shows wherever that sky is used.
  if (auto it = cache().find(name); it != cache().end()) return it->second;
  std::string file = assets::path("skies/" + name + ".json").string();
  if (!std::filesystem::exists(file)) throw DataError(file, "", "expected the file of the sky \"" + name + "\"");
  auto sky = std::make_shared<SkyMaterial>();
  sky->name = name;
  sky->decode(DataDocument::load(file)->root());
  // Stored after decoding, so a file that throws leaves no half-filled sky in the cache.
  cache()[name] = sky;
  return sky;
}

// Skies still held elsewhere stay alive. The next load_sky() of the same name reads the file again
// and makes a new object.
void clear_sky_cache() { cache().clear(); }

Sky decode_sky(const DataNode& n) {
  if (n.is_null()) return nullptr;
  if (n.is_string()) {
    std::string name = n.as_string();
    // load_sky() has a similar check, but this one reports the node in the file that refers to the
    // sky.
    if (!std::filesystem::exists(assets::path("skies/" + name + ".json")))
      n.fail("expected the name of a sky in assets/skies/ (there is no \"" + name + ".json\")");
    return load_sky(name);
  }
  if (!n.is_object()) n.expect("the name of a sky or a sky object");
  // Inline skies bypass the cache, so two identical objects in the data give two separate
  // materials.
  auto sky = std::make_shared<SkyMaterial>();
  sky->name = "(inline)";
  sky->decode(n);
  return sky;
}

void FieldCodec<Sky>::decode(const DataNode& n, Sky& v, DecodeContext&) { v = decode_sky(n); }

}  // namespace engine
