/*
 * Sweeps the whole world once at start, so renderers and colliders created later keep their own
 * settings.
 */
#include "mission/env_component_toner.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(env_component_toner) {}

void env_component_toner::start() {
  auto& world = engine::world();
  for (auto* renderer : world.find_all_components<engine::MeshRenderer>()) {
    renderer->cast_shadows = false;
    renderer->receive_shadows = false;
    if (auto* mesh = renderer->object().get<engine::MeshCollider>()) world.destroy(mesh);
  }
  // Catches the mesh colliders on objects without a renderer, which the loop above can't reach.
  for (auto* mesh : world.find_all_components<engine::MeshCollider>()) world.destroy(mesh);
}

}  // namespace game
