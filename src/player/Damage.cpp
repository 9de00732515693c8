/*
 * Turns a contact or a run-out timer into one blast and the removal of the object.
 * on_collision_enter and update are the two triggers, and both end in Active, which shows the
 * effect, deals area damage when Explosive and destroys the object. The latches blasted_ and
 * effect_shown_ are kept apart, so show_explosion may come before Active without using up the
 * blast.
 */
#include "player/Damage.h"

#include <algorithm>
#include <vector>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/DamageManager.h"

namespace game {

FARSHOT_REGISTER(Damage) {
  c.field<&Self::Explosive>("Explosive");
  c.field<&Self::ExplosionRadius>("ExplosionRadius");
  c.field<&Self::ExplosionForce>("ExplosionForce");
  c.field<&Self::HitedActive>("HitedActive");
  c.field<&Self::TimeActive>("TimeActive");
  c.field<&Self::timetemp>("timetemp");
  c.handler<&Self::Active>("Active");
  c.handler<&Self::show_explosion>("show_explosion");
}

namespace {
constexpr float kEffectLifetime = 3;
constexpr float kUpwardsModifier = 3;
}  // namespace

// The launcher hands over its owner right after the copy, before this runs.
void Damage::start() {
  // Without an Owner, timetemp keeps its registered value and the fuse in update counts from that.
  if (Owner) timetemp = now();
}

void Damage::update() {
  if (HitedActive || object().destroy_pending()) return;
  if (now() >= timetemp + TimeActive) Active();
}

void Damage::on_collision_enter(const engine::Contact& contact) {
  engine::Object* other = contact.other_object;
  if (!other) return;
  if (HitedActive && !other->compare_tag(tags::kParticle) && other->tag() != object().tag()) {
    // An Explosive impact skips the direct hit: explode_area, reached through Active, covers the
    // surroundings, and doing both would charge the touched object twice.
    if (!Explosive) hurt(*other);
    Active();
  }
  if (other->compare_tag(tags::kEnemy)) other->send_message("explode");
  if (other->compare_tag(tags::kBuildingBlocker)) Active();
  // The default amount of 20 stays below 81, so soldiers hear only of impacts set up to be
  // stronger.
  if (amount() >= kHeavyImpact) {
    const engine::Vec3 at = object().position();
    for (engine::Object* soldier : engine::find_all_with_tag(tags::kEnemySoldier)) soldier->send_message("explode", at);
  }
}

void Damage::Active() {
  if (!blasted_) {
    // Latched before the blast, so a call back into Active while damage is being dealt starts no
    // second one.
    blasted_ = true;
    // Missiles have no one to ask for their blast: the impact shows it itself.
    show_effect();
    if (Explosive) explode_area();
  }
  engine::destroy(&object());
}

void Damage::show_explosion() { show_effect(); }

void Damage::show_effect() {
  if (effect_shown_ || !Effect) return;
  effect_shown_ = true;
  engine::Object* blast = engine::instantiate(Effect, object().position(), object().rotation());
  engine::destroy(blast, kEffectLifetime);
}

void Damage::explode_area() {
  const engine::Vec3 at = object().position();
  std::vector<engine::Object*> reached;
  for (engine::Collider* c : engine::physics::overlap_sphere(at, ExplosionRadius)) {
    engine::Object* o = &c->object();
    // An object with several colliders takes one blast.
    if (std::find(reached.begin(), reached.end(), o) != reached.end()) continue;
    reached.push_back(o);
    // Damage is the full amount anywhere in the radius; only the push below is given the centre
    // and radius.
    if (auto* hp = o->get<DamageManager>()) hp->ApplyDamage(amount());
    if (auto* body = o->get<engine::Rigidbody>())
      body->add_explosion_force(ExplosionForce, at, ExplosionRadius, kUpwardsModifier);
  }
}

void Damage::hurt(engine::Object& other) {
  if (auto* hp = other.get<DamageManager>()) hp->ApplyDamage(amount());
}

}  // namespace game
