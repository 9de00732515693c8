/*
 * Takes damage until health falls below zero, then runs the destruction once. Bullets and rockets
 * share that path: explode_barrel_rocket only works out a deadly amount and hands it to damage_is.
 * is_destroyed guards both entrances.
 */
#include "vehicles/heli_controller.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/physics/DestructibleModel.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"

namespace game {

FARSHOT_REGISTER(heli_controller) {
  c.field<&Self::enemy_in_tower>("enemy_in_tower");
  c.field<&Self::total_health>("total_health");
  c.field<&Self::is_destroyed>("is_destroyed");
  c.field<&Self::my_pos_id>("my_pos_id");
  c.field<&Self::explosion>("explosion");
  c.handler<&Self::damage_is>("damage_is");
  c.handler<&Self::my_spawn_id>("my_spawn_id");
  c.handler<&Self::explode>("explode");
  c.handler<&Self::explode_barrel_rocket>("explode_barrel_rocket");
}

namespace {
// The debris flies off hard enough to read as a blast from the player's post.
constexpr float kDebrisPush = 12;
}  // namespace

void heli_controller::damage_is(int d) {
  if (is_destroyed) return;
  total_health -= d;
  if (total_health >= 0) return;
  destroy_helicopter(d);
}

void heli_controller::explode_barrel_rocket() {
  // One more than the health left always ends at -1: at 999 the damage is 1000, and the carried
  // soldiers receive that same 1000.
  if (!is_destroyed) damage_is(total_health + 1);
}

void heli_controller::destroy_helicopter(int d) {
  before_destruction();
  // Set before any message goes out, so damage that comes back during the destruction is ignored
  // and the count rises by one only.
  is_destroyed = true;
  ++GameManager::heli_destroyed;
  for (auto& soldier : enemy_in_tower)
    if (engine::Object* s = soldier.get()) s->send_message("damage_is", d);
  shatter(d);
  announce("building_blast_sound");
  object().set_tag(tags::kUntagged);
  // Left to the end because the helicopter hangs below the rig and the steps above still use it.
  if (engine::Object* rig = object().parent()) engine::destroy(rig);
}

void heli_controller::shatter(int d) {
  engine::Object& heli = object();
  engine::instantiate(explosion, heli.position(), engine::identity_rotation());
  if (auto* model = heli.get<engine::DestructibleModel>())
    model->apply_damage(static_cast<float>(d), heli.transform_point(model->center), kDebrisPush);
}

}  // namespace game
