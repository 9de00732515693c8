// Particles and blob shadows on the CPU: what emitters send, how particles
// move and end, and where a shadow patch lies.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using engine::BlobShadow;
using engine::Particle;
using engine::ParticleEmitter;
using engine::ParticleSystem;
using engine::Vec3;

// The pool is process-wide, so the exact counts in these tests hold only when each one starts with
// it empty.
class Particles : public RenderFixture {
 protected:
  ParticleSystem& pool() { return ParticleSystem::current(); }

  // The object is made inactive because the burst goes out on activation: a test fills in burst,
  // lifetime and the rest first, then calls set_active(true).
  ParticleEmitter* emitter(const Vec3& at) {
    auto* o = engine::create_object("emitter");
    o->set_position(at);
    o->set_active(false);
    auto* e = o->add<ParticleEmitter>();
    return e;
  }
};

// Expected totals are burst + rate * streaming time, where a duration of 0 streams without end.
// For burst 5, rate 16, duration 1: 5 + 16 * 0.5 = 13 after half a second, then 5 + 16 * 1 = 21
// after two, as the stream stopped at one second.
TEST_F(Particles, AnEmitterBurstsOnEnablingAndStreamsForItsDuration) {
  struct Case {
    int burst;
    float rate, duration;
    std::size_t after_half_second, after_two_seconds;
  };
  // Lifetimes of 10 s: nothing ends during the test.
  for (const Case& c : {Case{12, 0, 0, 12, 12}, Case{0, 16, 0, 8, 32}, Case{5, 16, 1, 13, 21}}) {
    // Each case gets its own set-up and tear-down, since particles living 10 s would otherwise be
    // counted in the next case.
    SetUp();
    ParticleEmitter* e = emitter({0, 0, 0});
    e->burst = c.burst;
    e->rate = c.rate;
    e->duration = c.duration;
    e->lifetime = {10, 10};
    e->object().set_active(true);
    EXPECT_EQ(pool().particles().size(), static_cast<std::size_t>(c.burst));
    // 1/64 is exact in a float, so 32 steps make exactly 0.5 s with no rounding at the boundary;
    // the 96 below bring the total to 2 s.
    frames(32, 1.f / 64);
    EXPECT_EQ(pool().particles().size(), c.after_half_second) << c.burst << " " << c.rate << " " << c.duration;
    frames(96, 1.f / 64);
    EXPECT_EQ(pool().particles().size(), c.after_two_seconds) << c.burst << " " << c.rate << " " << c.duration;
    TearDown();
  }
}

// No spread and equal bounds for speed and lifetime make all 20 particles alike, so after the step
// checking the first is enough.
TEST_F(Particles, ParticlesLeaveAlongTheTurnedDirectionFallAndEnd) {
  ParticleEmitter* e = emitter({1, 2, 3});
  e->object().set_local_euler_angles({0, 90, 0});  // local +Z now points along world +X
  e->burst = 20;
  e->direction = {0, 0, 1};
  e->spread = 0;
  e->speed = {4, 4};
  e->lifetime = {1, 1};
  e->gravity = 10;
  e->size = {0.2f, 1.2f};
  e->object().set_active(true);
  ASSERT_EQ(pool().particles().size(), 20u);
  for (const Particle& p : pool().particles()) {
    EXPECT_NEAR(p.velocity.x, 4, 1e-3f);
    EXPECT_NEAR(p.velocity.z, 0, 1e-3f);
  }
  pool().step(0.5f);
  const Particle& p = pool().particles().front();
  EXPECT_NEAR(p.position.x, 1 + 4 * 0.5f, 1e-3f);
  EXPECT_NEAR(p.velocity.y, -5, 1e-3f);
  EXPECT_NEAR(p.size(), 0.7f, 1e-4f) << "halfway from the start to the end size";
  // Age now equals the life of 1 s, which already ends a particle.
  pool().step(0.5f);
  EXPECT_TRUE(pool().particles().empty());
}

TEST_F(Particles, TheyFreezeWithTheGameOutliveTheirEmitterAndGoWithTheScene) {
  ParticleEmitter* e = emitter({0, 0, 0});
  e->lifetime = {1, 1};
  e->object().set_active(true);
  engine::time().set_time_scale(0);
  frames(120);
  EXPECT_EQ(pool().particles().size(), 10u) << "a paused game holds them";
  engine::time().set_time_scale(1);
  // The emitter goes before time runs again, so it streams nothing more, and the life of 1 s has
  // to outlast the 30 frames that follow.
  engine::destroy(&e->object());
  frames(30);
  EXPECT_EQ(pool().particles().size(), 10u) << "smoke stays after its effect object";
  pool().scene_unloading();
  EXPECT_TRUE(pool().particles().empty());
}

TEST_F(Particles, AFullPoolMakesRoomByDroppingTheOldest) {
  Particle old;
  old.life = 1;
  old.age = 0.9f;
  pool().add(old);
  Particle young;
  young.life = 1;
  // Counting starts at 1 because the old particle holds one place: the loop fills the pool
  // exactly, and the add after it is the first to need room.
  for (std::size_t i = 1; i < ParticleSystem::kCapacity; ++i) pool().add(young);
  young.layer = 7;
  pool().add(young);
  ASSERT_EQ(pool().particles().size(), ParticleSystem::kCapacity);
  // Only the old particle was given an age of 0.9, so this fails if another was dropped in its
  // place.
  for (const Particle& p : pool().particles()) EXPECT_LT(p.age, 0.5f);
}

TEST_F(Particles, AShadowLiesOnItsGroundStretchesAwayFromTheSunAndFadesWithHeight) {
  struct Case {
    engine::ShadowLevel on;
    Vec3 at;
    Vec3 light;
    Vec3 center;
    float half_across, opacity;
  };
  // The slanted light travels towards +x, so the patch grows that way: half its length is (1 +
  // 1.6) / 2 = 1.3 and its centre moves 1.6 / 2 = 0.8. From 15 up, the centre lands at 15 + 0.8 =
  // 15.8.
  const Vec3 down{0, -1, 0}, slanted = glm::normalize(Vec3(1, -1, 0));
  // A 1 x 1 patch of a thing 2 m tall; a sun 45 degrees up shades 0.8 of
  // that height's length (1.6 m) beyond its foot, and throws the foot of a
  // thing in the air as far as it is high.
  for (const Case& c : {
           // Patches lie 0.04 above their ground. For a height h over it, size is multiplied by 1
           // + 0.5 * h / 30 and opacity by 1 - h / 30: at h = 15 that is 1.25 and 0.5. At its own
           // level h is 0, so nothing changes.
           Case{engine::ShadowLevel::self, {2, 5, 3}, down, {2, 5.04f, 3}, 0.5f, 0.5f},
           // Root level: the part is 1 above the root (at y 4), its patch at the root's feet.
           Case{engine::ShadowLevel::root,
                {2, 5, 3},
                down,
                {2, 4.04f, 3},
                0.5f * (1 + 0.5f / 30),
                0.5f * (1 - 1.f / 30)},
           Case{engine::ShadowLevel::world, {0, 15, 0}, down, {0, 0.04f, 0}, 0.5f * 1.25f, 0.25f},
           Case{engine::ShadowLevel::self, {0, 0, 0}, slanted, {0.8f, 0.04f, 0}, 1.3f, 0.5f},
           Case{engine::ShadowLevel::world, {0, 15, 0}, slanted, {15.8f, 0.04f, 0}, 1.3f * 1.25f, 0.25f},
       }) {
    SetUp();
    auto* root = engine::create_object("soldier");
    // The root is placed first because the part's position is a world position, which a later move
    // of its parent would shift.
    root->set_position({c.at.x, 4, c.at.z});
    auto* part = engine::create_object("hips", root);
    part->set_position(c.at);
    auto* s = part->add<BlobShadow>();
    s->on = c.on;
    s->strength = 0.5f;
    s->height = 2;
    BlobShadow::Patch p = s->patch(c.light);
    EXPECT_NEAR(p.center.x, c.center.x, 1e-3f);
    EXPECT_NEAR(p.center.y, c.center.y, 1e-3f);
    EXPECT_NEAR(p.center.z, c.center.z, 1e-3f);
    EXPECT_NEAR(glm::length(p.half_across), c.half_across, 1e-3f);
    EXPECT_NEAR(p.opacity, c.opacity, 1e-3f);
    TearDown();
  }
}
