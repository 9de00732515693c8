/*
 * Finds the player by tag in awake, replacing any preset one, then blends the rotation toward it.
 */
#include "util/look_at_player.h"

#include "core/Tags.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(look_at_player) { c.field<&Self::player>("player"); }

void look_at_player::awake() { player = engine::find_with_tag(tags::kPlayer); }

void look_at_player::update() {
  if (!player) return;
  const engine::Vec3 to_player = player->position() - object().position();
  if (engine::same_point(to_player, engine::vec::zero)) return;  // no direction to face
  // A 90 degree gap shrinks to 81, then 72.9, so the turn slows as it closes.
  object().set_rotation(engine::slerp(object().rotation(), engine::look_rotation(to_player), 0.1f));
}

}  // namespace game
