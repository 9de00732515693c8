/*
 * Keeps one process-wide cache of parsed clips, which the library calls and the data decoder
 * share. The decoder tests for the file before loading, so a missing clip is reported where the
 * data names it.
 */
#include "engine/anim/ClipLibrary.h"

#include "engine/anim/detail/AssetCache.h"

namespace engine {
namespace {
AssetCache<AnimationClip>& cache() {
  // Built on the first call, so use during static initialisation elsewhere still finds it ready.
  static AssetCache<AnimationClip> c("animations", &AnimationClip::parse);
  return c;
}
}  // namespace

ClipAsset ClipLibrary::get(const std::string& name) { return cache().get(name); }
bool ClipLibrary::exists(const std::string& name) { return cache().exists(name); }
void ClipLibrary::clear() { cache().clear(); }

ClipAsset detail::decode_clip(const DataNode& n) {
  std::string name = n.as_string();
  if (!ClipLibrary::exists(name))
    n.fail("expected the name of a clip in assets/animations/ (there is no " + cache().file(name).string() + ")");
  return ClipLibrary::get(name);
}

}  // namespace engine
