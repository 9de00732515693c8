/*
 * Checks what a projectile's impact does: whom it tells, what sets it off, whom it hurts and what
 * effect it leaves. Most tests build an impact by hand and call its collision handler directly, so
 * the result does not depend on a flight. The last two launch the shipped missile and enemy rocket
 * and let them reach their targets. Destruction shows only after a frame has run, so checks that
 * something is gone come after frames().
 */
#include <gtest/gtest.h>

#include "LauncherRange.h"
#include "PlayerProbes.h"
#include "core/Tags.h"
#include "enemies/enemy_bullet_mover.h"
#include "engine/base/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "player/Damage.h"
#include "player/DamageManager.h"
#include "player/MoverMissile.h"

using engine::Object;
using engine::Vec3;
using game::Damage;

class Impact : public launcher_range::Range {
 protected:
  void SetUp() override {
    Range::SetUp();
    engine::TemplateLibrary::instance().define("blast", R"({"name": "blast"})");
  }
  Damage* impact(int damage, bool explosive = false) {
    Object* o = create_tagged("impact", game::tags::kBullet, {0, 0, 10});
    auto* d = o->add<Damage>();
    // Inside the class Damage that name means the class itself and hides the inherited field, so
    // the field is reached through the base.
    static_cast<game::DamageBase*>(d)->Damage = damage;
    d->Explosive = explosive;
    d->ExplosionRadius = 5;
    d->Effect = engine::TemplateLibrary::instance().get("blast");
    return d;
  }
  // Delivers one contact without a physics step, with only the other object filled in. Calling it
  // twice stands for two contacts in the same step.
  static void touch(Damage* d, Object* other) {
    engine::Contact c;
    c.other_object = other;
    d->on_collision_enter(c);
  }
  // The object is named after its tag, which is what lets count_named("blocker") find it later.
  static Object* tagged(engine::Tag tag, Vec3 at = {0, 0, 11}) {
    Object* o = engine::create_object(std::string(tag.name()));
    o->set_tag(tag);
    o->set_position(at);
    o->add<engine::BoxCollider>();
    return o;
  }
  static game::DamageManager* hit_points(Object* o) { return o->add<game::DamageManager>(); }
};

// The threshold lies just above 80: 81 tells the soldiers, 80 does not. Distance plays no part, as
// the soldier at 500 is told too, and the point sent is the impact's own position. Particles do
// not set an impact off, so it is still there for the second contact.
TEST_F(Impact, OnlyAHeavyImpactTellsTheSoldiersAndOnEveryContact) {
  Object* near = probe(game::tags::kEnemySoldier, {0, 0, 12});
  Object* far = probe(game::tags::kEnemySoldier, {0, 0, 500});
  for (int damage : {80, 81}) {
    SCOPED_TRACE(damage);
    Damage* d = impact(damage);
    Object* dust = tagged(game::tags::kParticle);
    touch(d, dust);
    touch(d, dust);
    // The probes keep their points between rounds, so the silent case of 80 has to run first; 81
    // then adds one point per contact.
    const std::size_t expected = damage == 80 ? 0 : 2;
    for (Object* s : {near, far}) {
      const auto& points = s->get<launcher_range::ExplodeProbe>()->points;
      ASSERT_EQ(points.size(), expected);
      for (const Vec3& p : points) EXPECT_TRUE(engine::same_point(p, {0, 0, 10}));
    }
    frames(1);
  }
}

TEST_F(Impact, TouchedVehicleExplodesEvenWithoutHitPoints) {
  Object* humvee = probe(game::tags::kEnemy, {0, 0, 11});
  // The Ref shows that the impact removes itself after the touch. The vehicle has no
  // DamageManager, and that must not log an error.
  engine::Ref<Object> rocket = &impact(20)->object();
  touch(rocket->get<Damage>(), humvee);
  EXPECT_EQ(humvee->get<launcher_range::ExplodeProbe>()->vehicle_explodes, 1);
  frames(1);
  EXPECT_FALSE(rocket);
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

// A blocker counts only when HitedActive is set, a building blocker even when it is not. Particles
// and other bullets are ignored.
TEST_F(Impact, WhatSetsItOff) {
  struct Case {
    engine::Tag other_tag;
    bool on_contact;  // HitedActive
    bool goes_off;
  };
  const Case cases[] = {
      {game::tags::kBlocker, true, true},   {game::tags::kParticle, true, false},
      {game::tags::kBullet, true, false},   {game::tags::kBuildingBlocker, false, true},
      {game::tags::kBlocker, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.other_tag.name()) + (c.on_contact ? " on contact" : " by time"));
    Damage* d = impact(20);
    d->HitedActive = c.on_contact;
    // Far longer than the test runs, so that only the touch can set the impact off.
    d->TimeActive = 100;
    engine::Ref<Object> o = &d->object();
    Object* other = tagged(c.other_tag);
    frames(1);
    touch(d, other);
    frames(1);
    EXPECT_EQ(!o, c.goes_off);
    // Impacts that did not go off are cleared away along with the touched object, so they cannot
    // affect the next case.
    engine::destroy(o.get());
    engine::destroy(other);
    frames(1);
  }
}

TEST_F(Impact, PlainImpactHurtsWhatItTouchedAndABlastEverythingAround) {
  struct Case {
    bool explosive;
    // Hit points left after a single hit of 30 out of 100. The crate is 3 away from the impact,
    // inside the blast radius of 5.
    int touched_hp, neighbour_hp;
  };
  for (Case c : {Case{false, 70, 100}, Case{true, 70, 70}}) {
    SCOPED_TRACE(c.explosive);
    Object* wall = tagged(game::tags::kBlocker);
    Object* crate = tagged(game::tags::kUntagged, {3, 0, 10});
    auto* wall_hp = hit_points(wall);
    auto* crate_hp = hit_points(crate);
    auto* body = crate->add<engine::Rigidbody>();
    // Without gravity the crate stays level with the impact, and only the blast can move it.
    body->use_gravity = false;
    frames(1);
    Damage* d = impact(30, c.explosive);
    touch(d, wall);
    touch(d, wall);  // a second contact of the same step blasts no more
    // A plain impact hurts on both contacts: 100 - 30 - 30 = 40, hence the further 30 taken off
    // here. An explosive one goes off once, which leaves 70.
    EXPECT_EQ(wall_hp->HP, c.touched_hp - (c.explosive ? 0 : 30));
    EXPECT_EQ(crate_hp->HP, c.neighbour_hp);
    frames(2);
    // The crate lies on the positive x side of the impact, so being pushed away means a positive x
    // velocity.
    EXPECT_EQ(body->velocity().x > 0.01f, c.explosive) << "the blast pushes bodies away";
    engine::destroy(wall);
    engine::destroy(crate);
    frames(1);
  }
}

TEST_F(Impact, EffectAppearsOnceAndIsRemovedAfterThreeSeconds) {
  Damage* d = impact(20);
  d->show_explosion();  // what the enemy rocket sends on touching the player ...
  d->Active();          // ... right before this
  EXPECT_EQ(count_named("blast"), 1);
  // At 60 frames a second, 170 frames are about 2.8 s and the effect is still there; 20 more pass
  // the three seconds.
  frames(170);
  EXPECT_EQ(count_named("blast"), 1);
  frames(20);
  EXPECT_EQ(count_named("blast"), 0);
}

TEST_F(Impact, ByTimeItGoesOffTimeActiveAfterItWasFired) {
  // These frames move the world clock on before the impact exists. A timer counted from the start
  // of the world would go off half a second early and fail the check at 58 frames.
  frames(30);
  Damage* d = impact(20, true);
  d->HitedActive = false;
  d->TimeActive = 1;
  d->Owner = camera;
  engine::Ref<Object> o = &d->object();
  frames(58);
  EXPECT_TRUE(o);
  frames(4);
  EXPECT_FALSE(o);
  EXPECT_EQ(count_named("blast"), 1);
}

// The shipped missile, flown by physics into a wall with hit points.
TEST_F(Impact, ShippedMissileBlastsTheWallItFliesInto) {
  engine::assets::set_root(testing_support::repo_assets());
  engine::TemplateLibrary::instance().define("rubble", R"({"name": "rubble"})");
  Object* wall = tagged(game::tags::kBlocker, {0, 0, 40});
  // The wall is wide and high, so that the missile meets it even if it strays a little.
  wall->get<engine::BoxCollider>()->size = {20, 20, 2};
  auto* hp = hit_points(wall);
  hp->Effect = engine::TemplateLibrary::instance().get("rubble");
  Object* parent = engine::create_object("parent");
  Object* missile = engine::instantiate(engine::TemplateLibrary::instance().get("homing_missile"), {0, 0, 0},
                                        engine::identity_rotation());
  // Without noise the missile keeps its course, and the flight is the same on each run.
  missile->get<game::MoverMissile>()->Noise = Vec3(0.f);
  frames(60);
  EXPECT_EQ(count_named("homing_missile"), 0);
  EXPECT_EQ(count_named("explosion_effect"), 1);
  EXPECT_EQ(count_named("blocker"), 0) << "150 damage against 100 hit points";
  ASSERT_EQ(count_named("rubble"), 1);
  // The wall's rubble goes under the object named "parent", while the missile's own effect does
  // not.
  EXPECT_EQ(parent->child_count(), 1u);
}

// The vehicle gunners' rocket: touching the player's trigger volume hurts the
// player and leaves one blast; a light impact leaves the soldiers alone.
TEST_F(Impact, ShippedEnemyRocketBlastsOnceOnThePlayer) {
  engine::assets::set_root(testing_support::repo_assets());
  // The soldier is there to show that the rocket's impact is too light to be reported.
  Object* soldier = probe(game::tags::kEnemySoldier, {30, 0, 30});
  Object* player = create_player({0, 0, 40});
  auto* volume = player->add<engine::SphereCollider>();
  volume->radius = 2;
  // A trigger reports the touch without stopping the rocket as a solid collider would.
  volume->is_trigger = true;
  auto* hurt = player->add<player_probes::Receiver>();
  Object* rocket = engine::instantiate(engine::TemplateLibrary::instance().get("enemy_rocket"), {0, 0, 0},
                                       engine::identity_rotation());
  rocket->get<game::enemy_bullet_mover>()->target = {0, 0, 40};
  frames(30);
  EXPECT_EQ(count_named("enemy_rocket"), 0);
  // Exactly one entry: the player is hurt once, by 6, and not again for the blast.
  EXPECT_EQ(hurt->hurt, (std::vector<float>{6}));
  EXPECT_EQ(count_named("explosion_effect"), 1);
  EXPECT_TRUE(soldier->get<launcher_range::ExplodeProbe>()->points.empty());
}
