/*
 * Binds message names to the recording methods of the probes, so mission code can reach them as it
 * would the real components.
 */
#include "MissionProbes.h"

#include "engine/scene/Time.h"

namespace mission_probes {

FARSHOT_REGISTER(SpawnProbe) {
  c.handler<&Self::start_shooting>("start_shooting");
  c.handler<&Self::my_spawn_id>("my_spawn_id");
  c.handler<&Self::set_spawn_id>("set_spawn_id");
}

void EndProbe::game_is_ended(bool w) {
  ++ended;
  won = w;
  // Kept so that a test can measure the delay between a death and this message.
  at = engine::time().frame_time();
}

FARSHOT_REGISTER(EndProbe) { c.handler<&Self::game_is_ended>("game_is_ended"); }

FARSHOT_REGISTER(AnnouncerProbe) {
  c.handler<&Self::play_mission_accomplished>("play_mission_accomplished");
  c.handler<&Self::play_generic_mission_fail>("play_generic_mission_fail");
  c.handler<&Self::play_wave_sound>("play_wave_sound");
  c.handler<&Self::play_kill_them_all>("play_kill_them_all");
}

}  // namespace mission_probes
