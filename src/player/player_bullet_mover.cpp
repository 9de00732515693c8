#include "player/player_bullet_mover.h"

#include <algorithm>

#include "core/Tags.h"
#include "enemies/enemy_damage.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/hit_marker.h"
#include "player/impact_surface.h"

namespace game {

FARSHOT_REGISTER(player_bullet_mover) {
  c.field<&Self::is_rocket>("is_rocket");
  c.field<&Self::explosion>("explosion");
  c.field<&Self::impact_dirt>("impact_dirt");
  c.field<&Self::impact_metal>("impact_metal");
  c.field<&Self::impact_wood>("impact_wood");
}

namespace {
// The soldier's damage component for a hit on one of its body parts.
engine::Object* damage_receiver(engine::Object* part) {
  enemy_damage* d = part->get_in_parent<enemy_damage>();
  return d ? &d->object() : nullptr;
}

// A destroyed vehicle is untagged or on its way out; a dead soldier retagged.
bool alive(const engine::Object* o) {
  return o && !o->destroy_pending() && o->active_in_hierarchy() &&
         (o->compare_tag(tags::kEnemySoldier) || o->compare_tag(tags::kEnemy));
}
}  // namespace

void player_bullet_mover::start() {
  if (engine::same_point(target, engine::vec::zero)) engine::destroy(&object());
  engine::destroy(&object(), kLifetime);
  object().look_at(target);
  launch_tracer();
}

// The tracer: the object's (disabled) emitter sends its streak along the
// shot at the bullet's speed, living as long as the flight.
void player_bullet_mover::launch_tracer() {
  auto* tracer = object().get<engine::ParticleEmitter>();
  if (!tracer || engine::same_point(target, engine::vec::zero)) return;
  const float flight = std::min(glm::length(target - object().position()) / kSpeed, kLifetime);
  tracer->lifetime = {flight, flight};
  tracer->speed = {kSpeed, kSpeed};
  tracer->direction = engine::vec::forward;
  tracer->spread = 0;
  tracer->emit(tracer->burst);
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
    return;
  }
  show_impact(*hit);
  if (hit->compare_tag(tags::kBody)) {
    if (engine::Object* r = damage_receiver(hit)) {
      const bool was_alive = alive(r);
      r->send_message("damage_is", damage_is);
      mark_hit(r, was_alive);
    }
  } else if (hit->compare_tag(tags::kEnemy)) {
    // Vehicles: a helicopter takes the damage, a humvee shrugs bullets off.
    hit->send_message("damage_is", damage_is, engine::Send::dont_require_receiver);
    if (!alive(hit)) hit_marker::report(hit_kind::kill);
  } else if (hit->compare_tag(tags::kEnemySoldier)) {
    hit->send_message("damage_is", damage_is);
    mark_hit(hit, true);
  } else if (hit->compare_tag(tags::kExplosionBarrel)) {
    hit->send_message("explode_barrel");
  }
}

void player_bullet_mover::show_impact(engine::Object& hit) {
  const engine::Template* effect = nullptr;
  switch (impact_surface::of(hit)) {
    case surface_kind::dirt:
      effect = &impact_dirt;
      break;
    case surface_kind::metal:
      effect = &impact_metal;
      break;
    case surface_kind::wood:
      effect = &impact_wood;
      break;
    case surface_kind::none:
      return;
  }
  // Facing back along the shot, so the puff leaves the surface toward the shooter.
  engine::instantiate(*effect, object().position(), engine::look_rotation(-object().forward()));
}

// A soldier alive before this hit and not after it was killed by it.
void player_bullet_mover::mark_hit(engine::Object* receiver, bool was_alive) {
  if (was_alive && !alive(receiver))
    hit_marker::report(hit_kind::kill);
  else if (was_alive)
    hit_marker::report(head_shot ? hit_kind::head : hit_kind::body);
}

void player_bullet_mover::deliver_rocket(engine::Object* hit) {
  const bool barrel = hit->compare_tag(tags::kExplosionBarrel);
  if (barrel || hit->compare_tag(tags::kBlocker)) {
    explode();
    if (is_call) return;
    is_call = true;
    if (engine::Object* c = engine::find_with_tag(tags::kRocketDamageController))
      c->send_message("rocket_hit", &object());
    if (barrel) hit->send_message("explode_barrel_rocket");
  } else if (hit->compare_tag(tags::kBody)) {
    explode();
    damage_is = 1500;
    if (engine::Object* r = damage_receiver(hit)) {
      const bool was_alive = alive(r);
      r->send_message("damage_is", 1500.f);
      mark_hit(r, was_alive);
    }
  } else if (hit->compare_tag(tags::kEnemy)) {
    explode();
    damage_is = 1510;
    // The impact on a vehicle: a helicopter answers the damage, a humvee only "explode".
    hit->send_message("damage_is", 1510.f, engine::Send::dont_require_receiver);
    hit->send_message("explode", engine::Send::dont_require_receiver);
    if (!alive(hit)) hit_marker::report(hit_kind::kill);
  } else if (hit->compare_tag(tags::kEnemySoldier)) {
    explode();
    damage_is = 1510;
    hit->send_message("damage_is", 1510.f);
    mark_hit(hit, true);
  }
}

void player_bullet_mover::explode() {
  engine::instantiate(explosion, object().position(), engine::identity_rotation());
}

}  // namespace game
