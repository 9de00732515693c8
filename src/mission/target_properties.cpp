/*
 * Registers the cover flags and the pillar's second position as data fields.
 */
#include "mission/target_properties.h"

namespace game {

FARSHOT_REGISTER(target_properties) {
  c.field<&Self::is_blocker>("is_blocker");
  c.field<&Self::is_pillar>("is_pillar");
  c.field<&Self::pillar_new_destination>("pillar_new_destination");
}

}  // namespace game
