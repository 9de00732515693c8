/*
 * Turns hits into a burst and, one frame later, into damage around the object. Both hit messages
 * lead to burst, which spawns the debris and starts a routine; that routine strikes once per
 * spawned template and then destroys the object. strike measures distances from the object's own
 * position, so the destroy has to come last.
 */
#include "player/on_barrel_explode.h"

#include <glm/geometric.hpp>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(on_barrel_explode) {
  c.field<&Self::destroy_prefab>("destroy_prefab");
  c.field<&Self::max_explode_distance>("max_explode_distance");
  c.field<&Self::min_explode_distance>("min_explode_distance");
  c.field<&Self::is_building>("is_building");
  c.field<&Self::health>("health");
  c.handler<&Self::explode_barrel>("explode_barrel");
  c.handler<&Self::explode_barrel_rocket>("explode_barrel_rocket");
  c.routine<&Self::check_and_strike>("check_and_strike");
}

void on_barrel_explode::explode_barrel() {
  // A bullet takes 100 health, so a building with 1500 falls at the fifteenth. Anything else
  // bursts at the first, whatever its health.
  health -= 100;
  if (is_building && health > 0) return;
  burst();
}

void on_barrel_explode::explode_barrel_rocket() { burst(); }

// One blast per debris template: with two templates every soldier in range
// hears of it twice, all in the frame after the hit.
void on_barrel_explode::burst() {
  engine::Object& self = object();
  const engine::Quat rotation = is_building ? self.rotation() : engine::euler({-90, 0, 0});
  int blasts = 0;
  for (const engine::Template& debris : destroy_prefab) {
    if (!debris) continue;
    engine::instantiate(debris, self.position(), rotation);
    ++blasts;
  }
  // With no usable template, no routine starts: nobody is hurt and the object stays.
  if (blasts > 0) start_routine(strike_after_a_frame(blasts));
}

engine::Routine on_barrel_explode::check_and_strike() { return strike_after_a_frame(1); }

engine::Routine on_barrel_explode::strike_after_a_frame(int blasts) {
  co_await engine::next_frame();
  for (int i = 0; i < blasts; ++i) strike();
  engine::destroy(&object());
}

void on_barrel_explode::strike() {
  for (engine::Object* soldier : engine::world().find_all_with_tag(tags::kEnemySoldier)) {
    const float d = glm::distance(soldier->position(), object().position());
    // The inner radius is tested first. With radii 6 and 10, a soldier at 8 takes 50 damage; with
    // both at 6, the second branch is never reached.
    if (d < min_explode_distance)
      soldier->send_message(is_building ? "die_with_building" : "die_with_barrel_explosion");
    else if (d < max_explode_distance)
      soldier->send_message("damage_is", 50.f);
    // Sent at any distance, so soldiers outside the blast are alarmed as well.
    soldier->send_message("start_shooting");
  }
  announce(is_building ? "building_blast_sound" : "barrel_shot_sound");
  if (engine::Object* music = engine::find_with_tag(tags::kInGameMusic)) music->send_message("change_music", 2);
}

}  // namespace game
