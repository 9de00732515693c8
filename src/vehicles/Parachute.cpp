/*
 * Moves toward the landing point every frame, even after arrival, so the soldier follows a point
 * that moves. Hiding the parachute repeats on each frame at the point, while `once` limits the
 * automatic attack to one.
 */
#include "vehicles/Parachute.h"

#include "core/Wiring.h"
#include "enemies/enemy_movement_tower.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "util/rotate.h"

namespace game {

FARSHOT_REGISTER(Parachute) {
  c.field<&Self::parachute>("parachute");
  c.field<&Self::spawn_pos>("spawn_pos");
  c.field<&Self::speed>("speed");
  c.field<&Self::once>("once");
  c.handler<&Self::start_attack>("start_attack");
  c.handler<&Self::rotate_para>("rotate_para");
}

void Parachute::update() {
  engine::Object* landing = spawn_pos.get();
  if (!landing) return;
  const engine::Vec3 to = landing->position();
  object().set_position(engine::move_towards(object().position(), to, speed * engine::time().delta_time()));
  if (!engine::same_point(object().position(), to)) return;
  if (engine::Object* p = parachute.get()) p->set_active(false);
  if (!once) return;
  once = false;
  start_attack();
}

// Can also be called by message; it neither checks nor clears `once`, so the landing still starts
// its own attack.
void Parachute::start_attack() {
  if (auto* tower = object().get<enemy_movement_tower>()) tower->start_action();
}

void Parachute::rotate_para() { enable_if_there<rotate>(parachute.get(), true); }

}  // namespace game
