/*
 * Draws the world through the current renderer as each frame ends, and skips this when headless or
 * without a renderer.
 */
#include "engine/render/detail/RenderSystem.h"

#include "engine/base/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(RenderSystem);

void RenderSystem::end_frame() {
  if (application::headless()) return;
  if (Renderer* r = Renderer::current()) r->render(world());
}

}  // namespace engine
