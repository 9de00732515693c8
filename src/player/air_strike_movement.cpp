/*
 * Places the jet behind the player at start, waits for a delayed call to set can_move, then flies
 * it in a straight line. The first moving frame also deals the strike: vehicles at once, soldiers
 * through a routine that runs alongside the flight.
 */
#include "player/air_strike_movement.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(air_strike_movement) {
  c.handler<&Self::make_runable>("make_runable");
  c.routine<&Self::destroy_all_enemies>("destroy_all_enemies");
}

void air_strike_movement::start() {
  engine::Object* player = engine::find_with_tag(tags::kPlayer);
  engine::Object& jet = object();
  if (!player) {
    engine::log::info("Player not found");
    engine::destroy(&jet, 8.f);
    return;
  }
  player_trans = player;
  // World forward expressed in the jet's own axes. With d of length 1 the run is 50 + 150 = 200
  // units, about 1.7 seconds at 120 a second, so after the 1.5 second delay it ends well inside
  // the jet's 8 second life.
  const engine::Vec3 d = jet.inverse_transform_direction(engine::vec::forward);
  start_pos = player->position() - d * 50.f;
  final_pos = player->position() + d * 150.f;
  jet.set_position(start_pos);
  jet.look_at(player->position());
  announce("play_request_air_support");
  invoke("make_runable", 1.5f);
  engine::destroy(&jet, 8.f);
}

void air_strike_movement::make_runable() { can_move = true; }

void air_strike_movement::update() {
  if (!can_move || !player_trans) return;
  object().set_position(engine::move_towards(object().position(), final_pos, 120.f * engine::time().delta_time()));
  if (call_destruction) return;
  call_destruction = true;
  // Humvees do not answer it (only an explosion destroys one): no receiver is required.
  for (engine::Object* vehicle : engine::world().find_all_with_tag(tags::kEnemy))
    vehicle->send_message("damage_is", 4000, engine::Send::dont_require_receiver);
  start_routine(destroy_all_enemies());
}

engine::Routine air_strike_movement::destroy_all_enemies() {
  // The routine sleeps between soldiers, and one may be destroyed meanwhile, so it holds
  // references and tests each before use.
  std::vector<engine::Ref<engine::Object>> soldiers;
  for (engine::Object* s : engine::world().find_all_with_tag(tags::kEnemySoldier)) soldiers.emplace_back(s);
  for (auto& soldier : soldiers) {
    if (engine::Object* s = soldier.get())
      s->send_message("die_with_air_strike", {}, engine::Send::dont_require_receiver);
    co_await engine::wait_seconds(0.1f);
  }
}

}  // namespace game
