/*
 * Resolves picture names to files and keeps one shared SpriteData per file for the whole process.
 * Both find() and the field decoder go through open(), which fills in a reason on failure; find()
 * logs it and returns an empty sprite, while the decoder reports it on the data node. Since
 * sprites compare by their shared data, two lookups of one file are equal.
 */
#include "engine/ui/Sprite.h"

#include "engine/scene/Object.h"

#include <stb_image.h>

#include <filesystem>
#include <map>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<SpriteData>>& cache() {
  static std::map<std::string, std::shared_ptr<SpriteData>> c;
  return c;
}
}  // namespace

// A picture in assets/ui/ wins over a generated one of the same name. When neither exists the
// assets path is returned, so the error in open() names that file.
std::string Sprite::file_of(const std::string& name) {
  const std::filesystem::path drawn = assets::path("ui/" + name + ".png");
  if (std::filesystem::exists(drawn)) return drawn.string();
  // Pictures made at build time (tools/make_pictures.py).
  static const std::filesystem::path generated = assets::generated_dir("pictures", "FARSHOT_PICTURES");
  const std::filesystem::path made = generated / (name + ".png");
  return std::filesystem::exists(made) ? made.string() : drawn.string();
}

// Only successes enter the cache, so a name that failed is tried again on the next call. `why`
// must not be null, as it is written on failure.
std::shared_ptr<SpriteData> Sprite::open(const std::string& name, std::string* why) {
  std::string file = file_of(name);
  auto& c = cache();
  if (auto it = c.find(file); it != c.end()) return it->second;
  if (!std::filesystem::exists(file)) {
    *why = "the name of a picture in assets/ui/ or among the generated pictures (there is no file " + file + ")";
    return nullptr;
  }
  int w = 0, h = 0, comp = 0;
  // Reads the size from the header without decoding pixels.
  if (!stbi_info(file.c_str(), &w, &h, &comp)) {
    *why = "a readable PNG picture (" + file + ": " + stbi_failure_reason() + ")";
    return nullptr;
  }
  auto d = std::make_shared<SpriteData>();
  d->name = name;
  d->file = file;
  d->width = w;
  d->height = h;
  c[file] = d;
  return d;
}

Sprite Sprite::find(const std::string& name) {
  std::string why;
  auto d = open(name, &why);
  if (!d) log::error("Sprite \"" + name + "\": expected " + why);
  return Sprite(d);
}

// The result is a reference, so an empty sprite needs a string that outlives the call.
const std::string& Sprite::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

void FieldCodec<Sprite>::decode(const DataNode& n, Sprite& v, DecodeContext&) {
  // Null clears whatever sprite the field held before.
  if (n.is_null()) {
    v = Sprite();
    return;
  }
  if (!n.is_string()) n.expect("a picture name (a string) or null");
  std::string why;
  auto d = Sprite::open(n.as_string(), &why);
  if (!d) n.fail("expected " + why);
  v = Sprite(d);
}

}  // namespace engine
