/*
 * Binds each recorder's methods to the message names that vehicles and rides send, so that a
 * message sent to the recorder's object ends up in its list or counter.
 */
#include "VehicleProbes.h"

namespace vehicle_probes {

FARSHOT_REGISTER(DamageTaken) { c.handler<&Self::damage_is>("damage_is"); }

FARSHOT_REGISTER(FireOrder) { c.handler<&Self::start_firing>("start_firing"); }

FARSHOT_REGISTER(Voice) {
  c.handler<&Self::building_blast_sound>("building_blast_sound");
  c.handler<&Self::play_blast_shot>("play_blast_shot");
}

FARSHOT_REGISTER(GroupCalls) { c.handler<&Self::show_enemy>("show_enemy"); }

FARSHOT_REGISTER(Alerts) { c.handler<&Self::start_action>("start_action"); }

}  // namespace vehicle_probes
