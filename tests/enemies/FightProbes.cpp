/*
 * Connects message names to the probes' recording methods, and lets a shot note its name and
 * target when it starts.
 */
#include "FightProbes.h"

#include "enemies/enemy_bullet_mover.h"
#include "engine/scene/Object.h"

namespace fight_probes {

FARSHOT_REGISTER(DamageProbe) { c.handler<&Self::make_damage>("make_damage"); }

FARSHOT_REGISTER(SoundProbe) {
  c.handler<&Self::play_fire_sound>("play_fire_sound");
  c.handler<&Self::play_under_heavy_fire>("play_under_heavy_fire");
}

FARSHOT_REGISTER(ShotProbe) {
  c.handler<&Self::show_explosion>("show_explosion");
  c.handler<&Self::Active>("Active");
}

// A null list turns that record off. The mover's target must be set before start() runs, since it
// is read just once, here.
void ShotProbe::start() {
  if (names) names->push_back(object().name());
  if (auto* mover = object().get<game::enemy_bullet_mover>(); mover && targets) targets->push_back(mover->target);
}

}  // namespace fight_probes
