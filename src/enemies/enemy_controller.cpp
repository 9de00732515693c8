/*
 * Runs a soldier through two phases: waiting or descending while is_running is set, then facing
 * the player and firing once it is cleared. update() picks the phase, and restart_clip() ties the
 * shooting to the animation. Damage arrives through the trigger or by message, goes through
 * take_damage() and leads to death_actions() the first time health is used up. Two flags share the
 * work of death: is_dead freezes update(), while is_soldier_dead keeps a kill from being counted
 * twice.
 */
#include "enemies/enemy_controller.h"

#include <string>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "enemies/enemy_bullet_mover.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/Damage.h"

namespace game {

// descend_step() starts its routine by the name given here, so the two texts must change together.
FARSHOT_REGISTER(enemy_controller) {
  c.field<&Self::player>("player");
  c.field<&Self::player_pos>("player_pos");
  c.field<&Self::cam_transform>("cam_transform");
  c.field<&Self::is_running>("is_running");
  c.field<&Self::current_animation>("current_animation");
  c.field<&Self::is_dead>("is_dead");
  c.field<&Self::target_point>("target_point");
  c.field<&Self::counter>("counter");
  c.field<&Self::health_value>("health_value");
  c.field<&Self::is_soldier_dead>("is_soldier_dead");
  c.field<&Self::bullet_count>("bullet_count");
  c.field<&Self::gui_script>("gui_script");
  c.field<&Self::my_pos_id>("my_pos_id");
  c.field<&Self::animations>("animations");
  c.field<&Self::anim>("anim");
  c.field<&Self::bullet_prefab>("bullet_prefab");
  c.field<&Self::bullet_fire_pos>("bullet_fire_pos");
  c.field<&Self::blood_prefab>("blood_prefab");
  c.field<&Self::blood_ins_pos>("blood_ins_pos");
  c.field<&Self::air_strike_explosion>("air_strike_explosion");
  c.field<&Self::arrow_ptr>("arrow_ptr");
  c.field<&Self::health_dis_contrl>("health_dis_contrl");
  c.field<&Self::is_paratrooper>("is_paratrooper");
  c.field<&Self::parachute_obj>("parachute_obj");
  c.field<&Self::gameobject_rigid>("gameobject_rigid");
  c.handler<&Self::start_shooting>("start_shooting");
  c.handler<&Self::damage>("damage");
  c.handler<&Self::damage_is>("damage_is");
  c.handler<&Self::explode>("explode");
  c.handler<&Self::die_with_air_strike>("die_with_air_strike");
  c.handler<&Self::my_spawn_id>("my_spawn_id");
  c.routine<&Self::start_shooting_paraTrooper>("start_shooting_paraTrooper");
}

namespace {
// Soldiers turn about the vertical only, so they stay upright.
void face(engine::Object& o, const engine::Vec3& point) {
  engine::Vec3 to = point - o.position();
  to.y = 0;
  // Normalising a vector of almost no length would divide by zero, so a soldier right above or
  // below the point keeps its rotation.
  if (glm::length(to) > 1e-5f) o.set_rotation(engine::look_rotation(glm::normalize(to)));
}

void copy_at(const engine::Template& t, engine::Object* at) {
  if (t && at) engine::instantiate(t, at->position(), engine::identity_rotation());
}
}  // namespace

void enemy_controller::awake() {
  if (!is_paratrooper) return;
  target_point = object().position() - engine::Vec3(0, 0.3f, 0);
  object().set_position(object().position() + engine::Vec3(0, 50, 0));
}

void enemy_controller::start() {
  player = engine::find_with_tag(tags::kPlayer);
  if (player) player_pos = player->position();
  cam_transform = main_camera_object();
  is_running = true;
  // A paratrooper's landing point was stored by awake() and must survive this.
  if (!is_paratrooper) target_point = engine::vec::zero;
  play(kStandClip, 0.01f);
  engine::Object* hud = engine::find_with_tag(tags::kInGameGui);
  gui_script = hud ? hud->get<InGameGUI>() : nullptr;
  if (GameManager::level_no <= 9 && arrow_ptr) arrow_ptr->set_active(true);
  object().set_rotation(engine::euler(0, static_cast<float>(engine::random().range(0, 359)), 0));
  gameobject_rigid = object().get<engine::Rigidbody>();
}

void enemy_controller::update() {
  // Without a HUD (a bare scene) the soldier plays as in a running mission.
  if (is_dead || (gui_script && gui_script->Mode != 0)) {
    frozen_step();
    return;
  }
  if (is_running) {
    // Counts only while waiting or descending, so the fall moves on one frame in five.
    if (++counter >= 5) {
      counter = 0;
      if (is_paratrooper) descend_step();
    }
  } else {
    face_player();
  }
  restart_clip();
}

void enemy_controller::frozen_step() {
  // A living soldier in a paused mission simply holds still; only a dead paratrooper still has to
  // drop.
  if (!is_dead || !is_paratrooper) return;
  hide_parachute();
  // This is reached every frame after death. Testing the gravity makes the switch happen once, and
  // skips it when explode() has already made it.
  if (gameobject_rigid && !gameobject_rigid->use_gravity) {
    gameobject_rigid->use_gravity = true;
    gameobject_rigid->set_kinematic(false);  // applies the gravity as well
  }
}

// Runs on every fifth frame only, with this frame's time.
void enemy_controller::descend_step() {
  engine::Object& o = object();
  // With a steady 0.02 s frame each step is 0.9 units, made ten times a second. That is 9 units
  // per second, so the 50.3 units down take between five and six seconds.
  o.set_position(engine::move_towards(o.position(), target_point, 45 * engine::time().delta_time()));
  face_player();
  // is_running stays set during the routine's half second, so this test would pass again on later
  // steps; landing_ keeps the routine from being started twice.
  if (engine::distance(o.position(), target_point) <= 0.2f && !landing_) {
    landing_ = true;
    start_routine("start_shooting_paraTrooper");
    hide_parachute();
  }
}

void enemy_controller::face_player() { face(object(), player_pos); }

void enemy_controller::restart_clip() {
  // A clip still playing is left alone. After an alarm the fire clip is not yet playing, so the
  // next update starts it and fires the first bullet.
  if (!anim || current_animation.empty() || anim->is_playing(current_animation)) return;
  anim->cross_fade(current_animation, 0.01f);
  const bool golden = golden_bullet_in_flight && golden_bullet_in_flight();
  // While a golden bullet flies, the clip still starts over but no shot leaves the gun.
  if (current_animation == clip(kFireClip) && !golden) fire_bullet();
}

void enemy_controller::fire_bullet() {
  if (!bullet_prefab || !bullet_fire_pos) return;
  engine::Object* bullet = engine::instantiate(bullet_prefab, bullet_fire_pos->position(), engine::identity_rotation());
  auto& rng = engine::random();
  engine::Vec3 base = cam_transform ? cam_transform->position() : player_pos;
  // Scatters the shot around the camera: up to 2 to one side and 1 to the other, and from 1.5
  // below to 0.5 above.
  engine::Vec3 target = base + engine::Vec3(static_cast<float>(rng.range(-2, 1)), rng.range(-1.5f, 0.5f), 0);
  // Bullets 5, 10, 15 and so on drop the scatter and go to the position the player had at start.
  if (++bullet_count % 5 == 0) target = player_pos;
  if (auto* mover = bullet ? bullet->get<enemy_bullet_mover>() : nullptr) mover->target = target;
}

engine::Routine enemy_controller::start_shooting_paraTrooper() {
  // A soldier killed during this wait does not begin to fire: update() is frozen by then and never
  // reaches restart_clip().
  co_await engine::wait_seconds(0.5);
  is_running = false;
  current_animation = clip(kFireClip);
}

void enemy_controller::start_shooting() {
  // Clearing is_running in the air would end the descent, so a paratrooper ignores the alarm and
  // starts firing by its own landing.
  if (is_paratrooper) return;
  is_running = false;
  current_animation = clip(kFireClip);
}

void enemy_controller::on_trigger_enter(engine::Collider& other) {
  engine::Object& projectile = other.object();
  if (!projectile.compare_tag(tags::kBullet)) return;
  auto* impact = projectile.get<Damage>();
  if (impact) {
    // The base is named because plain Damage would mean the class itself, which hides the member
    // it inherits.
    const int amount = impact->DamageBase::Damage;
    take_damage(amount);
    // A strong hit also spreads to the other soldiers; each one checks its own distance in
    // explode().
    if (amount > 80) {
      for (engine::Object* s : engine::find_all_with_tag(tags::kEnemySoldier))
        if (s != &object()) s->send_message("explode", object().position());
    }
  } else {
    // A bullet without an impact component takes half of the default health, so two of them kill.
    take_damage(50);
  }
  copy_at(blood_prefab, blood_ins_pos);
  // Health stays at or below zero after death, so a body hit again must stop here or it would be
  // counted as another kill.
  if (health_value > 0 || is_soldier_dead) return;
  is_dead = true;
  if (anim) anim->stop();
  play(kDeathClip, 0.1f);
  death_actions();
  // Only impact components answer it; a plain bullet is just told nothing.
  projectile.send_message("Active", impact ? engine::Send::require_receiver : engine::Send::dont_require_receiver);
}

void enemy_controller::damage() {
  if (is_soldier_dead) return;
  // Twice the default health: 100 becomes -100.
  take_damage(200);
  engine::log::info("damage is called " + std::to_string(health_value));
  copy_at(blood_prefab, blood_ins_pos);
  if (health_value > 0) return;
  is_dead = true;
  play(kDeathClip, 0.01f);
  death_actions();
}

void enemy_controller::damage_is(float d) {
  if (is_soldier_dead) return;
  // The fraction is cut off, so 49.9 takes 49.
  take_damage(static_cast<int>(d));
  copy_at(blood_prefab, blood_ins_pos);
  if (health_value > 0) return;
  is_dead = true;
  play(kDeathClip, 0.01f);
  death_actions();
}

void enemy_controller::explode(const engine::Vec3& p) {
  // The sender tells soldiers at any distance; those more than 15 units from the blast drop out
  // here.
  if (is_soldier_dead || engine::distance(object().position(), p) > 15) return;
  // The body is released to physics even if the soldier survives the blast.
  if (gameobject_rigid) {
    gameobject_rigid->use_gravity = true;
    gameobject_rigid->set_kinematic(false);
  }
  take_damage(100);
  copy_at(blood_prefab, blood_ins_pos);
  if (health_value > 0) return;
  is_dead = true;
  // The speed is set on the clip's state before play() starts it.
  if (anim)
    if (auto* s = anim->state(clip(kBlownAwayClip))) s->speed = 0.8f;
  play(kBlownAwayClip, 0.01f);
  death_actions();
}

void enemy_controller::die_with_air_strike() {
  if (is_soldier_dead) return;
  take_damage(1000);
  copy_at(blood_prefab, blood_ins_pos);
  if (health_value > 0) return;
  is_dead = true;
  play(kDeathClip, 0.01f);
  if (air_strike_explosion) engine::instantiate(air_strike_explosion, object().position(), engine::identity_rotation());
  death_actions();
}

void enemy_controller::take_damage(int amount) {
  health_value -= amount;
  // The display gets the health that is left, which may be negative.
  if (health_dis_contrl) health_dis_contrl->send_message("change_health", health_value);
}

void enemy_controller::death_actions() {
  is_soldier_dead = true;
  // With the new tag, later searches for enemy soldiers, such as the one for a blast, pass the
  // body by.
  object().set_tag(tags::kDeadSoldier);
  ++GameManager::soldier_killed;
  if (gui_script) gui_script->update_soldier_killed();
  // The four seconds leave time for the death clip to be seen.
  engine::destroy(&object(), 4);
}

const std::string& enemy_controller::clip(int entry) const {
  // Static, because the function returns a reference that must outlive the call. A list too short
  // for the entry yields an empty name, which play() and restart_clip() skip.
  static const std::string none;
  return entry < static_cast<int>(animations.size()) ? animations[entry] : none;
}

void enemy_controller::play(int entry, float fade) {
  // Recorded even without an animation component, since restart_clip() works from this name.
  current_animation = clip(entry);
  if (anim && !current_animation.empty()) anim->cross_fade(current_animation, fade);
}

void enemy_controller::hide_parachute() {
  // Called again on every frozen frame of a dead paratrooper, hence the test for a parachute
  // already hidden.
  if (parachute_obj && parachute_obj->active_self()) parachute_obj->set_active(false);
}

}  // namespace game
