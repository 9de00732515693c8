/*
 * Idle until start_backing hands over a target; from then on each frame turns the camera to that
 * target while moving it towards the player.
 */
#include "player/goBack_to_player.h"

#include "core/Tags.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/golden_effect_controller.h"

namespace game {

FARSHOT_REGISTER(goBack_to_player) {
  c.field<&Self::speed>("speed");
  c.handler<&Self::start_backing>("start_backing");
}

void goBack_to_player::start() { player_trans = engine::find_with_tag(tags::kPlayer); }

void goBack_to_player::start_backing(engine::Object* target) {
  target_obj = target;
  start_going_back = true;
}

void goBack_to_player::update() {
  if (!start_going_back) return;
  if (target_obj) object().look_at(target_obj->position());
  // Without a player to fly to, the shot is over at once.
  engine::Object* player = player_trans.get();
  if (player)
    object().set_position(
        engine::move_towards(object().position(), player->position(), speed * engine::time().delta_time()));
  // Tested after the move, so arrival counts in the same frame. At speed 300 a 0.02 second frame
  // covers 6 units.
  if (player && engine::distance(object().position(), player->position()) >= kArrivalDistance) return;
  start_going_back = false;
  // The flag is static and outlives this object, so it has to be cleared here.
  golden_effect_controller::is_golden_bullet = false;
  engine::destroy(&object());
}

}  // namespace game
