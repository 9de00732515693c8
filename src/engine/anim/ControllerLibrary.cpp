/*
 * Serves controllers by name from a single cache, so users of one name share one parsed object
 * until the cache is cleared. Decoding a data value checks that the file exists before it loads.
 */
#include "engine/anim/ControllerLibrary.h"

#include "engine/anim/detail/AssetCache.h"

namespace engine {
namespace {
AssetCache<AnimatorController>& cache() {
  // A function-local static is constructed on first use, so it does not depend on the
  // initialisation order of other files.
  static AssetCache<AnimatorController> c("animators", &AnimatorController::parse);
  return c;
}
}  // namespace

ControllerAsset ControllerLibrary::get(const std::string& name) { return cache().get(name); }
bool ControllerLibrary::exists(const std::string& name) { return cache().exists(name); }
void ControllerLibrary::clear() { cache().clear(); }

ControllerAsset detail::decode_controller(const DataNode& n) {
  std::string name = n.as_string();
  if (!ControllerLibrary::exists(name))
    n.fail("expected the name of a controller in assets/animators/ (there is no " + cache().file(name).string() + ")");
  return ControllerLibrary::get(name);
}

}  // namespace engine
