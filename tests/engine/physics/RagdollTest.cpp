/*
 * Builds an eleven-part humanoid ragdoll over flat ground and steps it through its states: held by
 * the pose, limp under physics, bent by a hit, blended back and destroyed. The fixture makes the
 * soldier, its animator and the ragdoll, sets the tags, calls initialize() and runs one frame, so
 * a test starts with a kinematic body. Tests find bones by name, pass part indices to the hit
 * calls, advance time with frames(), then read back poses, velocities and body flags.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>
#include "PhysicsProbes.h"

#include <set>

#include "engine/physics/HumanoidBones.h"
#include "engine/physics/HumanoidRagdoll.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RagdollBodyPart.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "testing/TestWorld.h"

using engine::Vec3;

namespace ragdoll_test {
// Stands in for the animation module's component, found by its class name.
class Animator : public engine::Component {
  FARSHOT_COMPONENT(Animator, engine::Component)
};
FARSHOT_REGISTER(Animator) {}
}  // namespace ragdoll_test

// Two different tags, so a test can tell that the head got its own and not the one shared by the
// other parts.
const engine::Tag kSkull = engine::TagRegistry::add("skull");
const engine::Tag kLimb = engine::TagRegistry::add("limb");

class Ragdoll : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // Centred at y -0.5 and 1 high, the box has its top at y = 0, the level that later height
    // checks measure from.
    physics_probes::box("ground", {0, -0.5f, 0}, {40, 1, 40});
    soldier = engine::create_object("soldier");
    animator = soldier->add<ragdoll_test::Animator>();
    ragdoll = engine::build_humanoid_ragdoll(*soldier);
    // Both tags are set before initialize(), and the first test expects to find them on the parts.
    ragdoll->head_tag = kSkull;
    ragdoll->part_tag = kLimb;
    ragdoll->initialize();
    frames(1, 0.02f);
  }
  // Gives null when no part has the name. The helpers below use the result without a check, so
  // they need the name of a built part.
  engine::Object* bone(const char* name) const {
    for (auto* p : ragdoll->parts())
      if (p->object().name() == name) return &p->object();
    return nullptr;
  }
  int index_of(const char* name) const { return bone(name)->get<engine::RagdollBodyPart>()->index; }
  float speed(const char* name) const { return glm::length(bone(name)->get<engine::Rigidbody>()->velocity()); }

  engine::Object* soldier = nullptr;
  engine::Component* animator = nullptr;
  engine::HumanoidRagdoll* ragdoll = nullptr;
};

TEST_F(Ragdoll, AliveBodyIsKinematicAndFollowsItsBones) {
  ASSERT_EQ(ragdoll->parts().size(), 11u);
  for (auto* p : ragdoll->parts()) {
    EXPECT_TRUE(p->body()->is_kinematic) << p->object().name();
    EXPECT_EQ(p->object().tag(), p->object().name() == "head" ? kSkull : kLimb);
    EXPECT_EQ(p->ragdoll(), ragdoll);
  }
  const Vec3 head_at = bone("head")->position();
  // 0.6 s, time enough for a free body to fall more than a metre, so an unmoved head proves the
  // pose holds it.
  frames(30, 0.02f);
  EXPECT_EQ(bone("head")->position(), head_at);  // held by the pose, not gravity
  // The animation leans the spine forward; a shot at the old head height misses it.
  bone("spine")->set_local_euler_angles({60, 0, 0});
  // The rays below test the colliders, so a frame must first carry the new bone pose over to them.
  frames(1, 0.02f);
  auto hit = engine::physics::raycast(head_at + Vec3(0, 0.12f, -5), {0, 0, 1}, 10);
  // Missing everything or striking another part both pass; only the head at its old place would
  // fail.
  EXPECT_TRUE(!hit || hit->object()->name() != "head");
  // Shot from the side at the head's new place, this ray shows that the collider moved along with
  // the bone.
  auto low = engine::physics::raycast(bone("head")->position() + Vec3(-5, 0, 0), {1, 0, 0}, 10);
  ASSERT_TRUE(low);
  EXPECT_EQ(engine::RagdollBodyPart::of(low->collider)->index, index_of("head"));
}

TEST_F(Ragdoll, GoesLimpWithTheForceOnTheHitPart) {
  engine::Object* head = bone("head");
  ASSERT_TRUE(ragdoll->start_ragdoll_from_hit_parts({index_of("head")}, {0, 0, 40}, head->position()));
  EXPECT_TRUE(ragdoll->limp());
  EXPECT_FALSE(animator->enabled());
  for (auto* p : ragdoll->parts()) EXPECT_FALSE(p->body()->is_kinematic);
  frames(1, 0.02f);
  // A push shared evenly would give all parts about the same speed; the head being over twice as
  // fast shows it landed on the named part.
  EXPECT_GT(speed("head"), 2 * speed("shin_l"));
  EXPECT_GT(bone("head")->get<engine::Rigidbody>()->velocity().z, 1);
  // 3 s, enough for the fall to be over before the heights are read.
  frames(150, 0.02f);
  EXPECT_LT(bone("hips")->position().y, 0.5f);  // lying on the ground
  EXPECT_GT(bone("head")->position().z, 0.3f);  // thrown the way it was pushed
  EXPECT_GT(bone("head")->position().y, 0.0f);  // and not through the ground
  // The joints keep the body together.
  engine::Object* spine = bone("spine");
  // The head joint sits at the spine's local (0, 0.5, 0), so this distance is how far the joint
  // has been pulled apart. The shin is measured the same way, 0.44 below the thigh's origin.
  EXPECT_LT(glm::distance(spine->transform_point({0, 0.5f, 0}), head->position()), 0.06f);
  engine::Object* thigh = bone("thigh_l");
  EXPECT_LT(glm::distance(thigh->transform_point({0, -0.44f, 0}), bone("shin_l")->position()), 0.06f);
}

TEST_F(Ragdoll, PushesRespectTheMinimumInterval) {
  ragdoll->min_hit_interval = 0.1f;
  int spine = index_of("spine");
  Vec3 at = bone("spine")->position();
  EXPECT_TRUE(ragdoll->start_ragdoll_from_hit_parts({spine}, {0, 0, 30}, at));
  // 0.04 s after the first push is inside the 0.1 s interval, so the next one is refused. Five
  // more frames make 0.14 s and the third is taken.
  frames(2, 0.02f);
  EXPECT_FALSE(ragdoll->start_ragdoll_from_hit_parts({spine}, {0, 0, 30}, at));
  frames(5, 0.02f);
  EXPECT_TRUE(ragdoll->start_ragdoll_from_hit_parts({spine}, {0, 0, 30}, at));
}

TEST_F(Ragdoll, EmptyPartListGoesLimpWithoutAPush) {
  // The large force shows that with no part named it is dropped, although the call still succeeds
  // and the body goes limp.
  EXPECT_TRUE(ragdoll->start_ragdoll_from_hit_parts({}, {0, 0, 500}, bone("spine")->position()));
  frames(1, 0.02f);
  EXPECT_TRUE(ragdoll->limp());
  for (auto* p : ragdoll->parts()) EXPECT_LT(std::abs(p->body()->velocity().z), 0.3f) << p->object().name();
}

TEST_F(Ragdoll, HitReactionBendsThePartAndReturnsWithoutGoingLimp) {
  engine::Object* spine = bone("spine");
  const engine::Quat rest = spine->local_rotation();
  ragdoll->hit_reaction(index_of("spine"), {0, 0, 20}, spine->transform_point({0, 0.4f, 0}));
  // 0.15 s catches the spine while it is bent; the 30 frames that follow give it time to return.
  frames(9, 1.f / 60);
  EXPECT_FALSE(ragdoll->limp());
  EXPECT_GT(spine->local_euler_angles().x, 5);  // pushed back at the top: pitches away from the shooter
  frames(30, 1.f / 60);
  // The dot product of two unit quaternions is 1 when they are the same rotation, so this compares
  // the whole pose and not one angle.
  EXPECT_NEAR(glm::dot(spine->local_rotation(), rest), 1, 1e-4);
  EXPECT_TRUE(spine->get<engine::Rigidbody>()->is_kinematic);
}

TEST_F(Ragdoll, BlendsBackIntoTheAnimation) {
  ragdoll->start_ragdoll();
  frames(20, 0.02f);
  ragdoll->blend_to_animation();
  EXPECT_FALSE(ragdoll->limp());
  EXPECT_TRUE(ragdoll->blending());
  EXPECT_TRUE(animator->enabled());
  for (auto* p : ragdoll->parts()) {
    EXPECT_TRUE(p->body()->is_kinematic);
    // The animation places the parts now, so the joints must be off along with the switch to
    // kinematic bodies.
    for (auto* j : p->object().get_all<engine::Joint>()) EXPECT_FALSE(j->enabled());
  }
  const Vec3 hips_at = bone("hips")->position();
  // 0.8 s, longer than the blend lasts.
  frames(40, 0.02f);
  EXPECT_FALSE(ragdoll->blending());
  EXPECT_LT(glm::distance(bone("hips")->position(), hips_at), 1e-4f);  // kinematic, and no animation here
  // It can go limp again.
  ragdoll->start_ragdoll();
  frames(30, 0.02f);
  // The body may already be lying down, so this only asks that the hips did not rise, with 1 mm to
  // spare.
  EXPECT_LT(bone("hips")->position().y, hips_at.y + 1e-3f);
}

TEST_F(Ragdoll, RemovingALimpSoldierTakesItsBodiesAndJointsAway) {
  ragdoll->start_ragdoll_from_hit_parts({index_of("hips")}, {0, 0, 10}, bone("hips")->position());
  frames(5, 0.02f);
  engine::destroy(soldier, 0.05f);
  // 0.1 s, past the 0.05 s delay given to destroy().
  frames(5, 0.02f);
  // The sphere reaches down to y = -0.5 and so always meets the ground; a second hit would be a
  // body left behind.
  EXPECT_TRUE(engine::physics::overlap_sphere({0, 1, 0}, 1.5f).size() == 1u);  // the ground only
}

TEST_F(Ragdoll, PartsOfOneBodyNeverTouchEachOther) {
  // A forearm's collider pushed into the chest, as a rifle-holding pose does.
  auto* forearm = bone("forearm_l")->get<engine::RagdollBodyPart>()->collider();
  // The centre is in the forearm's own space, so the chest point, 0.25 above the spine's origin,
  // is converted from world space first.
  forearm->center = bone("forearm_l")->inverse_transform_point(bone("spine")->position() + Vec3(0, 0.25f, 0));
  frames(1, 0.02f);
  ragdoll->start_ragdoll_from_hit_parts({}, {0, 0, 0}, bone("spine")->position());
  frames(5, 0.02f);
  std::set<const btCollisionObject*> own;
  for (auto* p : ragdoll->parts()) own.insert(engine::PhysicsSystem::current()->scene().bullet_body(*p->body()));
  btDispatcher* dispatcher = engine::PhysicsSystem::current()->bullet_world().getDispatcher();
  int touching = 0;
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    // Bullet keeps a manifold for a pair whose bounds overlap even without contact, so only
    // manifolds holding contact points count as touching.
    if (m->getNumContacts() > 0 && own.count(m->getBody0()) && own.count(m->getBody1())) ++touching;
  }
  EXPECT_EQ(touching, 0);
  // Guards the check above: with missing or repeated bodies in the set, zero touching pairs would
  // prove nothing.
  EXPECT_GT(own.size(), 10u);
}

// A limp body left alone comes to rest, and a push on one part moves all of it again.
TEST_F(Ragdoll, ComesToRestAndAPushWakesTheWholeBody) {
  ragdoll->start_ragdoll_from_hit_parts({index_of("spine")}, {0, 0, 30}, bone("spine")->position());
  // Steps one frame at a time and stops as soon as the body has settled, giving up after 200
  // frames, which is 4 s.
  for (int i = 0; i < 200 && !ragdoll->settled(); ++i) frames(1, 0.02f);
  ASSERT_TRUE(ragdoll->settled()) << "within settle_time";
  for (auto* p : ragdoll->parts()) EXPECT_TRUE(p->body()->is_resting()) << p->object().name();
  const Vec3 hips_at = bone("hips")->position();
  frames(30, 0.02f);
  // Compared exactly, since a resting body must not creep at all.
  EXPECT_EQ(bone("hips")->position(), hips_at);

  // Only the head is pushed, upward, yet every part must wake, or the sleeping ones would hold it
  // back.
  ragdoll->hit_reaction(index_of("head"), {0, 40, 0}, bone("head")->position());
  frames(2, 0.02f);
  EXPECT_FALSE(ragdoll->settled());
  for (auto* p : ragdoll->parts()) EXPECT_FALSE(p->body()->is_resting()) << p->object().name();
  frames(10, 0.02f);
  EXPECT_NE(bone("hips")->position(), hips_at) << "the head pulls the rest along";
}
