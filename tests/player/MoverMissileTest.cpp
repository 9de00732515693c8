/*
 * Flies homing missiles through the launcher range and checks their path, their choice of target
 * and where they go off. Three tests use a plain "missile" template defined here, without noise or
 * gravity so that positions can be predicted; the last one loads the shipped missile. Targets are
 * probes that count explosions, or a crate with hit points. Frames are 1/60 s, and the missile is
 * checked after a counted number of them.
 */
#include <gtest/gtest.h>

#include "LauncherRange.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/DamageManager.h"
#include "player/MoverMissile.h"

using game::MoverMissile;

// A missile with a body and an explosive impact that reaches the whole range.
class Missile : public launcher_range::Range {
 protected:
  void SetUp() override {
    Range::SetUp();
    engine::TemplateLibrary::instance().define("missile", R"({"name": "missile", "components": [
      {"type": "MoverMissile", "LifeTime": 2, "Speed": 1000, "SpeedMax": 1000, "Noise": [0, 0, 0]},
      {"type": "Damage", "Explosive": true, "ExplosionRadius": 1000, "Damage": 30},
      {"type": "Rigidbody", "use_gravity": false}, {"type": "SphereCollider", "radius": 0.2}]})");
  }
  MoverMissile* fire(engine::Vec3 at = {0, 10, 0}) {
    engine::Object* m =
        engine::instantiate(engine::TemplateLibrary::instance().get("missile"), at, engine::identity_rotation());
    return m->get<MoverMissile>();
  }
  // Something with hit points well off the flight line.
  game::DamageManager* crate() {
    engine::Object* o = engine::create_object("crate");
    o->set_position({50, -50, 0});
    o->add<engine::BoxCollider>();
    return o->add<game::DamageManager>();
  }
};

TEST_F(Missile, WithoutATargetFliesStraightAndGoesOffHalfASecondBeforeItsEnd) {
  game::DamageManager* hp = crate();
  // A Ref, unlike a raw pointer, turns false once the missile is destroyed, which is how the test
  // sees the detonation.
  engine::Ref<MoverMissile> m = fire();
  frames(84);  // 1.4 s
  ASSERT_TRUE(m);
  const engine::Vec3 p = m->object().position();
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(p.y, 10, 1e-3);
  // At 1000 x 0.02 = 20 units a second, 1.4 s give 28 units.
  EXPECT_NEAR(p.z, 1.4f * 1000 * 0.02f, 1.f) << "Speed x step length a second";
  EXPECT_EQ(hp->HP, 100);
  frames(9);  // 1.55 s
  EXPECT_FALSE(m) << "detonated at 1.5 s";
  // The crate is about 84 units from the blast, well inside the radius of 1000, and takes the full
  // 30: 100 - 30 = 70.
  EXPECT_EQ(hp->HP, 70);
}

TEST_F(Missile, TurnsTowardItsTargetAndDropsItOnceItIsBehind) {
  engine::Object* heli = probe(game::tags::kEnemy, {20, 10, 40});
  MoverMissile* m = fire();
  m->Target = heli;
  frames(30);
  EXPECT_GT(m->object().forward().x, 0.3f);
  EXPECT_EQ(m->Target.get(), heli);
  // Now far behind the missile, the target is dropped in a single frame.
  heli->set_position({0, 10, -100});
  frames(1);
  EXPECT_EQ(m->Target.get(), nullptr);
}

TEST_F(Missile, SeekerTakesTheNearestTargetAheadAfterDurationLockFrames) {
  probe(game::tags::kEnemy, {0, 10, 60});  // ahead, but farther
  engine::Object* near = probe(game::tags::kEnemy, {0, 12, 30});
  probe(game::tags::kEnemy, {0, 10, -10});  // nearer, but behind
  MoverMissile* m = fire();
  m->Seeker = true;
  // DurationLock counts frames: after 5 there is no target yet, and 3 more leave room for the
  // lock. The winner is about 30 units off; the probe 10 units away is nearer, but lies behind the
  // missile.
  m->DurationLock = 5;
  frames(5);
  EXPECT_EQ(m->Target.get(), nullptr);
  frames(3);
  EXPECT_EQ(m->Target.get(), near);
  EXPECT_TRUE(m->locked);
}

// A vehicle's position is the point it stands on; the shipped missile homes
// high on its body instead, so that it meets a humvee rather than the road
// short of it.
TEST_F(Missile, TheShippedMissileMeetsAHumveeOnTheRoadNotTheRoadBeforeIt) {
  engine::Object* road = engine::create_object("road");
  road->set_position({0, -0.5f, 50});
  road->add<engine::BoxCollider>()->size = {40, 1, 200};
  engine::Object* humvee = probe(game::tags::kEnemy, {6, 0, 90});
  auto* body = humvee->get<engine::BoxCollider>();
  body->size = {2, 1.9f, 4.2f};
  body->center = {0, 0.95f, 0};
  // 0.95 + 0.76 = 1.71: four tenths of the height above the box's centre, and close to its top at
  // 1.9.
  EXPECT_NEAR(MoverMissile::aim_point(*humvee).y, 0.95f + 0.4f * 1.9f, 1e-4f);
  engine::assets::set_root(testing_support::repo_assets());
  engine::Object* missile = engine::instantiate(engine::TemplateLibrary::instance().get("homing_missile"), {0, 6, 0},
                                                engine::identity_rotation());
  missile->get<MoverMissile>()->Target = humvee;
  frames(90);
  EXPECT_EQ(humvee->get<launcher_range::ExplodeProbe>()->vehicle_explodes, 1);
}
