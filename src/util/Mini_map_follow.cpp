#include "util/Mini_map_follow.h"

#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(Mini_map_follow) { c.field<&Self::player>("player"); }

void Mini_map_follow::late_update() {
  if (!player) return;
  const engine::Vec3 p = player->position();
  object().set_position({p.x, object().position().y, p.z});
  object().set_rotation(engine::euler(90, player->euler_angles().y, 0));
}

}  // namespace game
