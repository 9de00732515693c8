/*
 * Binds two message names to the announcer's recording methods.
 */
#include "EnemyProbes.h"

namespace enemy_probes {

FARSHOT_REGISTER(Announcer) {
  c.handler<&Self::enemy_die_play>("enemy_die_play");
  c.handler<&Self::play_you_spotted>("play_you_spotted");
}

}  // namespace enemy_probes
