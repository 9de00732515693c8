#pragma once
// A picture from assets/ui/<name>.png, or else one made at build time
// (tools/make_pictures.py, build/pictures/<name>.png), named without the
// folder and the extension ("heart", "ads/sky_raid_icon"). Pictures are read once and shared; the
// pixels are read when first drawn. In data files a sprite is its name or null.
#include <memory>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace engine {

struct SpriteData {
  std::string name;
  std::string file;
  int width = 0, height = 0;  // from the file's header
  // The drawing code's texture, made from the file when the picture is
  // first drawn; the pixels are not kept once they are on the GPU.
  unsigned gl_texture = 0;
  bool unreadable = false;  // the file no longer read when it was first drawn
};

class Sprite {
 public:
  Sprite() = default;
  // The picture of that name; empty (with a log line) when there is no such file.
  static Sprite find(const std::string& name);
  static std::string file_of(const std::string& name);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite& o) const { return data_ == o.data_; }
  const std::string& name() const;
  Vec2 size() const { return data_ ? Vec2(float(data_->width), float(data_->height)) : Vec2(0.f); }
  SpriteData* data() const { return data_.get(); }

 private:
  explicit Sprite(std::shared_ptr<SpriteData> d) : data_(std::move(d)) {}
  static std::shared_ptr<SpriteData> open(const std::string& name, std::string* why);
  std::shared_ptr<SpriteData> data_;
  friend struct FieldCodec<Sprite>;
};

template <>
struct FieldCodec<Sprite> : NoRemap<Sprite> {
  static const char* type_name() { return "sprite"; }
  static void decode(const DataNode& n, Sprite& v, DecodeContext&);
};

}  // namespace engine
