/*
 * Moves the player to the level's start point when the environment awakes. Only the position
 * changes, the rotation stays, and without a player or start point nothing moves.
 */
#include "mission/array_start_pos.h"

#include "core/Tags.h"

namespace game {

FARSHOT_REGISTER(array_start_pos) {
  c.field<&Self::array_enemy_pos>("array_enemy_pos");
  c.field<&Self::level_elements>("level_elements");
  c.field<&Self::player_start_pos>("player_start_pos");
  c.field<&Self::should_not_fog>("should_not_fog");
  c.field<&Self::is_static>("is_static");
}

void array_start_pos::awake() {
  engine::Object* player = engine::find_with_tag(tags::kPlayer);
  if (player && player_start_pos) player->set_position(player_start_pos->position());
}

}  // namespace game
