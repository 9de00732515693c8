#pragma once
// An image from assets/textures/<name>.png, kept on the CPU; the renderer
// uploads it on first use, so loading one never needs a GL context. Rows are
// stored bottom row first, as OpenGL expects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"  // FieldCodec.h needs the complete Object

namespace engine {

struct TextureData {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4
};

class Texture {
 public:
  Texture() = default;
  explicit Texture(std::shared_ptr<const TextureData> data) : data_(std::move(data)) {}

  // Loaded once per name and shared; throws DataError naming the file.
  static Texture load(const std::string& name);
  // Made in code (tests, generated art); not cached by name.
  static Texture from_pixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
  static void clear_cache();

  const TextureData* data() const { return data_.get(); }
  const std::shared_ptr<const TextureData>& shared() const { return data_; }
  const std::string& name() const;
  int width() const { return data_ ? data_->width : 0; }
  int height() const { return data_ ? data_->height : 0; }
  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Texture& o) const { return data_ == o.data_; }

 private:
  std::shared_ptr<const TextureData> data_;
};

// A texture field: its name in assets/textures/ (without ".png"), or null.
template <>
struct FieldCodec<Texture> : NoRemap<Texture> {
  static const char* type_name() { return "texture"; }
  static void decode(const DataNode& n, Texture& v, DecodeContext&);
};

}  // namespace engine
