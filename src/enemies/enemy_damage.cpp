/*
 * Takes the damage for a soldier that falls as a ragdoll and passes events on to the behaviours
 * beside it. The ways to die all go through damage_is(), which either plays a hit reaction or
 * marks the soldier dead and runs die() and death_actions() once. The alarm and the golden bullet
 * change no health; they only reach the behaviours that are present. The shot data in ray and
 * parts must be written before the fatal damage arrives, because the ragdoll is pushed with it
 * right then.
 */
#include "enemies/enemy_damage.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "enemies/enemy_attacking_1.h"
#include "enemies/enemy_movement1.h"
#include "enemies/enemy_movement2.h"
#include "enemies/enemy_movement_tower.h"
#include "engine/anim/Animator.h"
#include "engine/physics/HumanoidRagdoll.h"
#include "engine/physics/RagdollBodyPart.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "util/Arrow_disable.h"
#include "vehicles/Parachute.h"

namespace game {

// death_actions() invokes destroy_me by its text name, so the handler must stay registered under
// it.
FARSHOT_REGISTER(enemy_damage) {
  c.field<&Self::health_value>("health_value");
  c.field<&Self::is_dead>("is_dead");
  c.field<&Self::ragdoll_force_value>("ragdoll_force_value");
  c.field<&Self::blood_prefab>("blood_prefab");
  c.field<&Self::explosion_prefeb>("explosion_prefeb");
  c.field<&Self::barrel_explosion>("barrel_explosion");
  c.field<&Self::health_dis_contrl>("health_dis_contrl");
  c.field<&Self::ragdoll_hum_script>("ragdoll_hum_script");
  c.handler<&Self::damage_is>("damage_is");
  c.handler<&Self::die_with_barrel_explosion>("die_with_barrel_explosion");
  c.handler<&Self::die_with_building>("die_with_building");
  c.handler<&Self::die_with_air_strike>("die_with_air_strike");
  c.handler<&Self::start_shooting>("start_shooting");
  c.handler<&Self::golden_shot_stop_navmesh_agent>("golden_shot_stop_navmesh_agent");
  c.handler<&Self::my_spawn_id>("my_spawn_id");
  c.handler<&Self::destroy_me>("destroy_me");
}

namespace {
// A behaviour on this object, when it takes part.
template <class B>
B* active_behaviour(engine::Object& o) {
  // A behaviour can be on the object yet switched off; such a one must not react, so it counts as
  // absent.
  B* b = o.get<B>();
  return b && b->is_active_and_enabled() ? b : nullptr;
}

void copy_here(const engine::Template& t, const engine::Object& at) {
  if (t) engine::instantiate(t, at.position(), engine::identity_rotation());
}
}  // namespace

void enemy_damage::start() {
  animator_ = object().get_in_children<engine::Animator>(true);
  ragdoll_hum_script = object().get<engine::HumanoidRagdoll>();
}

void enemy_damage::damage_is(float d) {
  // A dead soldier takes no more damage, which keeps the death and the kill count to one.
  if (is_dead) return;
  // The fraction is dropped: 33.9 takes 33 and leaves 67 of 100.
  health_value -= static_cast<int>(d);
  copy_here(blood_prefab, object());
  if (health_dis_contrl) health_dis_contrl->send_message("change_health", health_value);
  if (health_value > 0) {
    hit_reactions();
    return;
  }
  // Set before the death steps, so damage that comes in while they run is turned away above.
  is_dead = true;
  announce("enemy_die_play");
  die();
}

void enemy_damage::die() {
  for (engine::Object* child : object().children())
    if (child->get<Arrow_disable>()) child->send_message("disable_arrow");
  if (auto* para = object().get<Parachute>()) para->rotate_para();
  death_actions();
}

void enemy_damage::death_actions() {
  if (ragdoll_hum_script) {
    // The ragdoll is set up before its parts are looked up and pushed.
    ragdoll_hum_script->initialize();
    ragdoll_force_value = 100;
    const engine::Vec3 force = ray.direction * ragdoll_force_value;
    // The push lands on the hit part itself, so it throws rather than spins.
    engine::RagdollBodyPart* hit = parts.empty() ? nullptr : ragdoll_hum_script->part(parts.front());
    // Without a known hit part the push is applied at the soldier's own position.
    const engine::Vec3 at = hit ? hit->object().position() : object().position();
    ragdoll_hum_script->start_ragdoll_from_hit_parts(parts, force, at);
  }
  object().set_tag(tags::kDeadSoldier);
  // Raised before the HUD is told to update its count.
  ++GameManager::soldier_killed;
  if (engine::Object* hud = engine::find_with_tag(tags::kInGameGui))
    if (auto* gui = hud->get<InGameGUI>()) gui->update_soldier_killed();
  announce("play_you_spotted");
  // The body lies for five seconds before it is removed.
  invoke("destroy_me", 5);
}

void enemy_damage::hit_reactions() {
  // The two tests are independent, so a soldier with both behaviours active plays both reactions.
  if (auto* m = active_behaviour<enemy_movement2>(object())) m->hit_play_2();
  if (auto* a = active_behaviour<enemy_attacking_1>(object())) a->play_hit_2();
}

void enemy_damage::die_with_barrel_explosion() {
  damage_is(1000);
  // The explosion appears even if the soldier was already dead and damage_is() did nothing.
  copy_here(barrel_explosion, object());
}

void enemy_damage::die_with_building() { damage_is(1000); }

void enemy_damage::die_with_air_strike() {
  damage_is(1000);
  copy_here(explosion_prefeb, object());
}

void enemy_damage::start_shooting() {
  // Unlike the two below, this behaviour is told even while it is disabled.
  if (auto* m = object().get<enemy_movement1>()) {
    m->start_firing();
    if (animator_) animator_->set_bool("scared_run", true);
  }
  if (auto* m = active_behaviour<enemy_movement2>(object())) m->start_action();
  if (auto* t = active_behaviour<enemy_movement_tower>(object())) {
    // A tower soldier marked as para does not act on the alarm here.
    if (!t->is_para) t->start_action();
  }
}

// Stops the soldier by flags on its behaviours; enemy_movement1 has a handler of the same name and
// halts its own agent.
void enemy_damage::golden_shot_stop_navmesh_agent() {
  if (auto* m = active_behaviour<enemy_movement2>(object())) {
    m->golden_bullet_start = true;
    m->is_normal_moving = false;
  }
  if (auto* a = active_behaviour<enemy_attacking_1>(object())) a->is_running = false;
}

void enemy_damage::destroy_me() { engine::destroy(&object()); }

}  // namespace game
