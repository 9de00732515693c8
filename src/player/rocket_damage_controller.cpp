/*
 * Moves its object to where a rocket landed, spawns the explosion there and, a frame later, sends
 * damage to tagged soldiers by their distance from that spot.
 */
#include "player/rocket_damage_controller.h"

#include <glm/geometric.hpp>

#include "core/Tags.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(rocket_damage_controller) {
  c.field<&Self::explosion>("explosion");
  c.field<&Self::min_explode_distance>("min_explode_distance");
  c.field<&Self::damage_is>("damage_is");
  c.field<&Self::max_explode_distance>("max_explode_distance");
  c.handler<&Self::rocket_hit>("rocket_hit");
  c.routine<&Self::check_and_strike>("check_and_strike");
}

void rocket_damage_controller::rocket_hit(engine::Object* where) {
  // The position is copied at once, so the routine does not need the rocket, which may be gone by
  // the next frame.
  if (where) object().set_position(where->position());
  if (explosion) engine::instantiate(explosion, object().position(), engine::identity_rotation());
  start_routine(check_and_strike());
}

engine::Routine rocket_damage_controller::check_and_strike() {
  co_await engine::next_frame();
  for (engine::Object* soldier : engine::world().find_all_with_tag(tags::kEnemySoldier)) {
    const float d = glm::distance(soldier->position(), object().position());
    // Both limits are exclusive. With limits 5 and 15, a soldier at 4 gets 1500, one at 10 gets 50
    // and one at 15 nothing.
    if (d < min_explode_distance) {
      damage_is = 1500;
      soldier->send_message("damage_is", 1500.f);
    } else if (d < max_explode_distance) {
      soldier->send_message("damage_is", 50.f);
    }
  }
}

}  // namespace game
