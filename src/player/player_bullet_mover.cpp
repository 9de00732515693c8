#include "player/player_bullet_mover.h"

#include "enemies/enemy_damage.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(player_bullet_mover) {
  c.field<&Self::is_rocket>("is_rocket");
  c.field<&Self::explosion>("explosion");
}

namespace {
// The soldier's damage component for a hit on one of its body parts.
engine::Object* damage_receiver(engine::Object* part) {
  enemy_damage* d = part->get_in_parent<enemy_damage>();
  return d ? &d->object() : nullptr;
}
}  // namespace

void player_bullet_mover::start() {
  if (engine::same_point(target, engine::vec::zero)) engine::destroy(&object());
  engine::destroy(&object(), kLifetime);
  object().look_at(target);
}

void player_bullet_mover::update() {
  if (object().destroy_pending()) return;
  if (engine::same_point(object().position(), target)) {
    deliver();
    engine::destroy(&object());
    return;
  }
  object().set_position(engine::move_towards(object().position(), target, kSpeed * engine::time().delta_time()));
}

void player_bullet_mover::deliver() {
  engine::Object* hit = target_object.get();
  if (!hit) return;  // removed before arrival
  if (is_rocket) {
    deliver_rocket(hit);
  } else if (hit->compare_tag("body")) {
    if (engine::Object* r = damage_receiver(hit)) r->send_message("damage_is", damage_is);
  } else if (hit->compare_tag("Enemy")) {
    // Vehicles: a helicopter takes the damage, a humvee shrugs bullets off.
    hit->send_message("damage_is", damage_is, engine::Send::dont_require_receiver);
  } else if (hit->compare_tag("enemy_soldier")) {
    hit->send_message("damage_is", damage_is);
  } else if (hit->compare_tag("explosion_barrel")) {
    hit->send_message("explode_barrel");
  }
}

void player_bullet_mover::deliver_rocket(engine::Object* hit) {
  const bool barrel = hit->compare_tag("explosion_barrel");
  if (barrel || hit->compare_tag("blocker")) {
    explode();
    if (is_call) return;
    is_call = true;
    if (engine::Object* c = engine::find_with_tag("rocket_damage_controller")) c->send_message("rocket_hit", &object());
    if (barrel) hit->send_message("explode_barrel_rocket");
  } else if (hit->compare_tag("body")) {
    explode();
    damage_is = 1500;
    if (engine::Object* r = damage_receiver(hit)) r->send_message("damage_is", 1500.f);
  } else if (hit->compare_tag("Enemy")) {
    explode();
    damage_is = 1510;
    // The impact on a vehicle: a helicopter answers the damage, a humvee only "explode".
    hit->send_message("damage_is", 1510.f, engine::Send::dont_require_receiver);
    hit->send_message("explode", engine::Send::dont_require_receiver);
  } else if (hit->compare_tag("enemy_soldier")) {
    explode();
    damage_is = 1510;
    hit->send_message("damage_is", 1510.f);
  }
}

void player_bullet_mover::explode() {
  engine::instantiate(explosion, object().position(), engine::identity_rotation());
}

}  // namespace game
