#include <gtest/gtest.h>

#include "PhysicsProbes.h"
#include "engine/physics/Physics.h"
#include "testing/TestWorld.h"

using engine::Vec3;
using physics_probes::body;
using physics_probes::box;
using physics_probes::EventLog;

class Events : public testing_support::TestWorld {};

TEST_F(Events, TriggerEnterAndExitOncePerOverlap) {
  auto* zone = box("zone", {0, 0, 0}, Vec3(2));
  zone->get<engine::BoxCollider>()->is_trigger = true;
  auto* zone_log = zone->add<EventLog>();
  auto* walker = box("walker", {-5, 0, 0}, Vec3(0.5f));
  body(walker, 1, false)->is_kinematic = true;
  auto* walker_log = walker->add<EventLog>();
  // Walk through the zone and out, twice.
  for (int pass = 0; pass < 2; ++pass) {
    for (float x = -5; x <= 5; x += 0.5f) {
      walker->set_position({x, 0, 0});
      frames(1, 0.02f);
    }
  }
  std::vector<std::string> zone_expected, walker_expected;
  for (int pass = 0; pass < 2; ++pass) {
    zone_expected.insert(zone_expected.end(), {"trigger_enter walker", "trigger_exit walker"});
    walker_expected.insert(walker_expected.end(), {"trigger_enter zone", "trigger_exit zone"});
  }
  EXPECT_EQ(zone_log->events, zone_expected);
  EXPECT_EQ(walker_log->events, walker_expected);
}

TEST_F(Events, DisablingAnOverlappingColliderEndsItsOverlap) {
  auto* zone = box("zone", {0, 0, 0}, Vec3(2));
  zone->get<engine::BoxCollider>()->is_trigger = true;
  auto* log = zone->add<EventLog>();
  auto* crate = box("crate", {0, 0, 0}, Vec3(0.5f));
  frames(1, 0.02f);
  crate->get<engine::BoxCollider>()->set_enabled(false);
  frames(2, 0.02f);
  EXPECT_EQ(log->events, (std::vector<std::string>{"trigger_enter crate", "trigger_exit crate"}));
}

TEST_F(Events, CollisionEventsReachBothSidesWithThePoint) {
  auto* ground = box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* ground_log = ground->add<EventLog>();
  auto* crate = box("crate", {0, 1.f, 0}, Vec3(1));
  body(crate, 5);
  auto* crate_log = crate->add<EventLog>();
  frames(60, 0.02f);
  ASSERT_EQ(crate_log->events, (std::vector<std::string>{"collision_enter ground"}));
  ASSERT_EQ(ground_log->events, (std::vector<std::string>{"collision_enter crate"}));
  const engine::Contact& c = crate_log->contacts[0];
  EXPECT_NEAR(c.point.y, 0, 0.05f);
  EXPECT_NEAR(c.normal.y, 1, 1e-3);  // from the ground toward the crate
  EXPECT_LT(c.relative_velocity.y, -1);
  EXPECT_EQ(c.other_rigidbody, nullptr);
  EXPECT_NEAR(ground_log->contacts[0].normal.y, -1, 1e-3);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);  // resting on the ground
  // Lifted away: both sides hear the exit.
  crate->set_position({0, 5, 0});
  frames(1, 0.02f);
  EXPECT_EQ(crate_log->events.back(), "collision_exit ground");
  EXPECT_EQ(ground_log->events.back(), "collision_exit crate");
}

namespace {
// Breaks on the first blow, as a wrecked vehicle does: its collider leaves
// the simulation from inside the contact's hook.
class BreaksOnContact : public engine::Component {
  FARSHOT_COMPONENT(BreaksOnContact, engine::Component)
 public:
  std::vector<std::string>* heard = nullptr;
  void on_collision_enter(const engine::Contact& c) override {
    heard->push_back(object().name() + " hit by " + c.other_object->name());
    object().get<engine::BoxCollider>()->set_enabled(false);
  }
};
FARSHOT_REGISTER(BreaksOnContact) {}
class NotesContact : public engine::Component {
  FARSHOT_COMPONENT(NotesContact, engine::Component)
 public:
  std::vector<std::string>* heard = nullptr;
  void on_collision_enter(const engine::Contact& c) override {
    heard->push_back(object().name() + " hit " + c.other_object->name());
  }
};
FARSHOT_REGISTER(NotesContact) {}
}  // namespace

// The newer collider hears of a contact first, whatever the addresses: a
// missile blows up on the helicopter it strikes before the helicopter,
// breaking, takes the contact away.
TEST_F(Events, TheNewerColliderHearsFirstSoABreakingTargetKeepsItsStrikersContact) {
  std::vector<std::string> heard;
  auto* wreck = box("wreck", {0, 0, 0}, Vec3(2));
  wreck->add<BreaksOnContact>()->heard = &heard;
  auto* missile = box("missile", {0, 3, 0}, Vec3(0.5f));
  body(missile, 1, false)->set_velocity({0, -20, 0});
  missile->add<NotesContact>()->heard = &heard;
  auto* log = missile->add<EventLog>();
  frames(30, 0.02f);
  EXPECT_EQ(heard, (std::vector<std::string>{"missile hit wreck", "wreck hit by missile"}));
  EXPECT_EQ(log->events, (std::vector<std::string>{"collision_enter wreck", "collision_exit wreck"}));
}
