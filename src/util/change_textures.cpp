/*
 * Both the random choice at creation and the handler go through change_tex, which checks the index
 * and dresses the one mesh renderer its search returns.
 */
#include "util/change_textures.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(change_textures) {
  c.field<&Self::not_random>("not_random");
  c.field<&Self::textures>("textures");
  c.handler<&Self::change_tex>("change_tex");
}

void change_textures::awake() {
  if (not_random || textures.empty()) return;
  // Both ends are included, so four textures give 0 to 3; the empty list was ruled out above
  // because it would ask for 0 to -1.
  change_tex(engine::random().range(0, static_cast<int>(textures.size()) - 1));
}

void change_textures::change_tex(int n) {
  if (n < 0 || n >= static_cast<int>(textures.size())) {
    engine::log::warning("change_textures on " + object().name() + " has no texture " + std::to_string(n));
    return;
  }
  if (auto* mesh = object().get_in_children<engine::MeshRenderer>(true)) mesh->set_main_texture(textures[n]);
}

}  // namespace game
