#include "util/enable_after.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(enable_after) {
  c.field<&Self::is_boat>("is_boat");
  c.field<&Self::mesh>("mesh");
  c.handler<&Self::enable_mesh>("enable_mesh");
  c.handler<&Self::destroy>("destroy");
}

void enable_after::awake() {
  if (!mesh) mesh = object().get<engine::MeshRenderer>();
  if (mesh) mesh->set_enabled(false);
  if (!is_boat) object().set_parent(nullptr, true);
  // Also on a boat: a mesh hidden for good would be lost from the scene.
  invoke("enable_mesh", 0.03f);
}

void enable_after::enable_mesh() {
  if (mesh) mesh->set_enabled(true);
}

}  // namespace game
