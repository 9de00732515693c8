/*
 * Registers the stored id as a field and the message that overwrites it.
 */
#include "enemies/enemy_properties.h"

namespace game {

FARSHOT_REGISTER(enemy_properties) {
  c.field<&Self::my_id>("my_id");
  c.handler<&Self::my_spawn_id>("my_spawn_id");
}

}  // namespace game
