#include "enemies/enemy_damage.h"

namespace game {

FARSHOT_REGISTER(enemy_damage) {
  c.field<&Self::health_value>("health_value");
  c.field<&Self::is_dead>("is_dead");
}

}  // namespace game
