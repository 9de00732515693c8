/*
 * Sorts collisions by the other object's layer and passes a rocket hit on as a message, which
 * heli_controller answers with its own destruction.
 */
#include "vehicles/heli_destroy_trigger.h"

#include "core/Wiring.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(heli_destroy_trigger) {}

void heli_destroy_trigger::on_collision_enter(const engine::Contact& contact) {
  if (!contact.other_object || contact.other_object->layer() != kRocketLayer) return;
  object().send_message("explode_barrel_rocket");
  announce("play_blast_shot");
}

}  // namespace game
