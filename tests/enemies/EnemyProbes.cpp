#include "EnemyProbes.h"

namespace enemy_probes {

FARSHOT_REGISTER(enemy_bullet_mover) { c.field<&Self::target>("target"); }

FARSHOT_REGISTER(Announcer) {
  c.handler<&Self::enemy_die_play>("enemy_die_play");
  c.handler<&Self::play_you_spotted>("play_you_spotted");
}

FARSHOT_REGISTER(enemy_movement2) {
  c.field<&Self::golden_bullet_start>("golden_bullet_start");
  c.field<&Self::is_normal_moving>("is_normal_moving");
  c.handler<&Self::start_action>("start_action");
  c.handler<&Self::hit_play_2>("hit_play_2");
}

}  // namespace enemy_probes
