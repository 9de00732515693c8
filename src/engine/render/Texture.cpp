/*
 * Loads PNG files into shared, immutable pixel data and hands out light Texture handles to it.
 * Both load and the field decoder go through one cache keyed by name, so handles loaded under the
 * same name compare equal until the cache is cleared.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "engine/base/Assets.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const TextureData>>& cache() {
  static std::map<std::string, std::shared_ptr<const TextureData>> c;
  return c;
}

// Swaps rows from the outside in; the middle row of an odd height stays where it is.
void flip_rows(std::vector<std::uint8_t>& rgba, int width, int height) {
  std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> tmp(row);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = rgba.data() + row * y;
    std::uint8_t* b = rgba.data() + row * (height - 1 - y);
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}
}  // namespace

const std::string& Texture::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

Texture Texture::load(const std::string& name) {
  if (auto it = cache().find(name); it != cache().end()) return Texture(it->second);
  std::string file = assets::path("textures/" + name + ".png").string();
  if (!std::filesystem::exists(file)) throw DataError(file, "", "expected a PNG file for the texture \"" + name + "\"");
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) throw DataError(file, "", std::string("expected a readable PNG image (") + stbi_failure_reason() + ")");
  auto data = std::make_shared<TextureData>();
  data->name = name;
  data->width = w;
  data->height = h;
  // The 4 passed to stbi_load forces RGBA, so this size holds whatever channels the file has.
  data->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(pixels);
  flip_rows(data->rgba, w, h);
  cache()[name] = data;
  return Texture(data);
}

Texture Texture::from_pixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
  auto data = std::make_shared<TextureData>();
  data->name = std::move(name);
  data->width = width;
  data->height = height;
  data->rgba = std::move(rgba);
  // Fixes the size the other code counts on: missing bytes become 255, surplus ones are cut. A 2x1
  // image given 4 bytes gets an opaque white second pixel.
  data->rgba.resize(static_cast<std::size_t>(width) * height * 4, 255);
  return Texture(data);
}

// Textures already handed out keep their data; a later load reads the file again and compares
// unequal to them.
void Texture::clear_cache() { cache().clear(); }

void FieldCodec<Texture>::decode(const DataNode& n, Texture& v, DecodeContext&) {
  if (n.is_null()) {
    v = Texture();
    return;
  }
  if (!n.is_string()) n.expect("the name of a texture in assets/textures/");
  std::string name = n.as_string();
  // Checked before loading so that the error points at the data node, not at the image file.
  if (!std::filesystem::exists(assets::path("textures/" + name + ".png")))
    n.fail("expected the name of a texture in assets/textures/ (there is no \"" + name + ".png\")");
  v = Texture::load(name);
}

}  // namespace engine
