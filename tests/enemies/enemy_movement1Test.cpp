// The navigation-agent soldier on a small walkable floor cut by a wall: its
// patrol looks, the alarm, fighting from a blocker and from a pillar, the
// golden pause and its death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Tags.h"
#include "enemies/enemy_damage.h"
#include "enemies/enemy_movement1.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "mission/dest_positions.h"
#include "mission/position_distributor.h"
#include "mission/target_properties.h"
#include "testing/GameWorld.h"

using engine::Vec3;
using game::enemy_movement1;

namespace {
// The wall covers x from -4 to 4 and z from -0.5 to 0.5. The straight line from kStart to
// kWanderBehind, along x = 0, runs into it, so the soldier can reach the far side only round one
// of the ends.
const Vec3 kWallCenter{0, 1, 0};
const Vec3 kWallSize{8, 2, 1};
const Vec3 kStart{0, 0, -5};
const Vec3 kWanderBehind{0, 0, 5};  // the path goes round the wall
const Vec3 kWanderFront{0, 0, -5};
const Vec3 kNext{9, 0, -9};  // the firing position after the first

// Measures on the ground plane from p to the wall's footprint, ignoring height. Each axis counts
// only what lies beyond the half size, clamped at 0, so a point inside the footprint gives 0. For
// p = (6, 0, 2), dx is 6 - 4 = 2 and dz is 2 - 0.5 = 1.5, which gives 2.5.
float wall_distance(const Vec3& p) {
  float dx = std::max(std::abs(p.x - kWallCenter.x) - kWallSize.x / 2, 0.f);
  float dz = std::max(std::abs(p.z - kWallCenter.z) - kWallSize.z / 2, 0.f);
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

// SetUp builds the floor, the wall, the player, the HUD and two empty lists of positions. A test
// then fills the lists, calls spawn() and steps the world with run_until(), which also gathers the
// evidence checked afterwards: looks, trail and closest_to_wall.
class NavSoldier : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // spawn() loads a template and its animations from the repository's own assets, so the root is
    // set before anything is loaded. The clip and controller libraries are static, and they are
    // emptied here and in TearDown so that entries do not pass from one test to another.
    engine::assets::set_root(testing_support::repo_assets());
    engine::ClipLibrary::clear();
    engine::ControllerLibrary::clear();
    // The floor is 1 thick and centred at -0.5, which puts its top at y = 0, the height of the
    // points used below. It alone is walkable; the wall is passed as not walkable.
    box({0, -0.5f, 0}, {30, 1, 30}, true);
    box(kWallCenter, kWallSize, false);
    player = create_player({0, 1.6f, -14}, "Player");
    create_tagged("hud", game::tags::kInGameGui)->add<game::InGameGUI>();
    wander = create_tagged("wander", game::tags::kDestWand)->add<game::position_distributor>();
    firing = create_tagged("firing", game::tags::kDestPos)->add<game::dest_positions>();
  }
  void TearDown() override {
    GameWorld::TearDown();
    engine::ClipLibrary::clear();
    engine::ControllerLibrary::clear();
  }

  void box(const Vec3& center, const Vec3& size, bool walkable) {
    auto* o = engine::create_object("box");
    o->set_position(center);
    auto* c = o->add<engine::BoxCollider>();
    c->size = size;
    c->walkable = walkable;
  }
  engine::Object* point(const Vec3& at, const char* name = "point") {
    auto* p = engine::create_object(name);
    p->set_position(at);
    return p;
  }
  // The order of calls fixes the index: the first point added becomes dest_pos[0], the next
  // dest_pos[1]. Tests compare recieve_pos_firing with these indexes, so swapping two calls
  // changes what they check.
  game::target_properties* firing_point(const Vec3& at, bool blocker, bool pillar) {
    engine::Object* p = point(at, "firing_point");
    auto* props = p->add<game::target_properties>();
    props->is_blocker = blocker;
    props->is_pillar = pillar;
    firing->dest_pos.emplace_back(p);
    return props;
  }
  // Kept out of SetUp so that a test can fill the wander and firing lists first. The pointers
  // taken here are null until this has run, and run_until() uses them.
  void spawn() {
    soldier = engine::instantiate(engine::load_template("enemy_nav_soldier"), kStart, engine::identity_rotation());
    mover = soldier->get<enemy_movement1>();
    anim = soldier->get<engine::Animator>();
    agent = soldier->get<engine::NavMeshAgent>();
    anim->speed = 4;  // shorter stances, same protocol
  }
  // Frames until done() holds (false after the limit); notes each look started
  // and the closest the soldier came to the wall.
  template <class F>
  bool run_until(F done, float max_seconds = 60) {
    // The limit counts 60 frames to the second, so max_seconds = 30 allows 1800 frames. done() is
    // tested after each frame and not before the first, so at least one frame passes even when the
    // condition already holds.
    for (int i = 0; i < static_cast<int>(max_seconds * 60); ++i) {
      frames(1);
      // Nothing is noted once the movement component is disabled, as it is after the soldier's
      // death; done() is still tested.
      if (mover->enabled()) {
        for (const char* look : {"look_here_there", "idle_look"}) {
          bool now = anim->get_bool(look);
          // Each look has its own flag from the previous frame, and only a change from false to
          // true adds an entry. A look that stays on for 100 frames is therefore listed once.
          bool& before = std::string(look) == "idle_look" ? idle_on : here_on;
          if (now && !before) looks.emplace_back(look);
          before = now;
        }
        closest_to_wall = std::min(closest_to_wall, wall_distance(soldier->position()));
        const std::string& state = anim->current_state(0).name();
        // Repeats are dropped, so the trail holds one entry per stay in a state and not one per
        // frame.
        if (trail.empty() || trail.back() != state) trail.push_back(state);
      }
      if (done()) return true;
    }
    return false;
  }
  float distance_to(const Vec3& p) const { return engine::distance(soldier->position(), p); }

  engine::Object* player = nullptr;
  game::position_distributor* wander = nullptr;
  game::dest_positions* firing = nullptr;
  engine::Object* soldier = nullptr;
  enemy_movement1* mover = nullptr;
  engine::Animator* anim = nullptr;
  engine::NavMeshAgent* agent = nullptr;
  std::vector<std::string> looks;
  std::vector<std::string> trail;  // base-layer states in order
  bool here_on = false, idle_on = false;
  // Starts far above any distance on this floor, so the first frame noted replaces it.
  float closest_to_wall = 1e9f;
};

TEST_F(NavSoldier, ConsecutiveWanderStopsAlternateTheLooks) {
  wander->wandering_pos = {point(kWanderBehind), point(kWanderFront)};
  spawn();
  // Three looks are the fewest that show the change there and back again.
  ASSERT_TRUE(run_until([&] { return looks.size() >= 3; }, 90));
  EXPECT_EQ(looks, (std::vector<std::string>{"look_here_there", "idle_look", "look_here_there"}));
  // Each stop is at the position held, and both positions were walked to.
  EXPECT_LE(distance_to(mover->target_point_wand), 1.f);
  EXPECT_GE(mover->recieve_pos_wand, 0);
  EXPECT_TRUE(wander->pos_free_lock_wand[mover->recieve_pos_wand]);
  // There are two positions, so 1 minus the held index is the other one. It must be free again,
  // which shows that the lock of the stop left behind was released.
  EXPECT_FALSE(wander->pos_free_lock_wand[1 - mover->recieve_pos_wand]);
  EXPECT_GT(closest_to_wall, 0.2f);  // round the wall, not through it
  EXPECT_FALSE(mover->firing_mode_activated);
}

TEST_F(NavSoldier, AnAlarmDuringALookSendsItToFightForGood) {
  wander->wandering_pos = {point(kWanderBehind), point(kWanderFront)};
  firing_point({-9, 0, 8}, true, false);
  spawn();
  // Waits for the middle of a look, so that the alarm has a running look to cut short.
  ASSERT_TRUE(run_until([&] { return mover->seeing_around; }, 30));
  const int held = mover->recieve_pos_wand;
  // No frame runs between this message and the checks below, so the animator flags and the firing
  // position must be set while the message is being handled.
  soldier->send_message("start_shooting");
  EXPECT_FALSE(anim->get_bool("look_here_there"));
  EXPECT_FALSE(anim->get_bool("idle_look"));
  EXPECT_TRUE(anim->get_bool("scared_run"));
  EXPECT_TRUE(mover->firing_mode_activated);
  EXPECT_EQ(mover->recieve_pos_firing, 0);
  // Drops the looks from before the alarm. A flag still true from the interrupted look falls in
  // the next frame without adding an entry, so whatever shows up later is a new look.
  looks.clear();
  ASSERT_TRUE(run_until([&] { return mover->crouching; }, 30));
  EXPECT_LE(distance_to({-9, 0, 8}), 1.f);
  // The condition is never true, so this simply plays 300 frames while looks are still being
  // noted.
  run_until([] { return false; }, 5);
  EXPECT_TRUE(looks.empty());  // never back to patrol
  EXPECT_FALSE(mover->seeing_around);
  EXPECT_EQ(mover->recieve_pos_wand, held);  // still reserved
  EXPECT_TRUE(wander->pos_free_lock_wand[held]);
  EXPECT_GT(closest_to_wall, 0.2f);
}

// The first firing position is the case's kind; the soldier leaves it for the
// next one, at run speed, after 15 counted stances or frames.
struct CoverCase {
  const char* name;
  bool blocker;
  bool pillar;
  // The log text written at each count; the test expects it exactly 15 times.
  const char* count_line;
  std::vector<std::string> states;  // in this order, others between
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class NavSoldierCover : public NavSoldier, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(NavSoldierCover, LeavesAfterFifteenCounts) {
  const CoverCase& c = GetParam();
  const Vec3 cover{-9, 0, 8};
  const Vec3 side{-9, 0, 12};
  game::target_properties* props = firing_point(cover, c.blocker, c.pillar);
  // Set for the blocker too, where it must have no effect: that case has to end within 1 of the
  // cover itself.
  props->pillar_new_destination = point(side);
  firing_point(kNext, true, false);
  spawn();
  frames(1);
  // With slot 1 marked as taken, slot 0 is the one left to grant. Slot 1 is freed again right
  // after the alarm, because the soldier needs it as its next destination.
  firing->pos_free_lock_fired = {false, true};  // the first grant is the case's position
  soldier->send_message("start_shooting");
  ASSERT_EQ(mover->recieve_pos_firing, 0);
  firing->pos_free_lock_fired[1] = false;
  const float walk_speed = agent->speed;
  // Guards the later checks for 4: if the soldier already walked at that speed, they would not
  // show a change to running.
  EXPECT_NE(walk_speed, 4.f);

  // Capturing begins after the alarm and the wait ends when slot 1 is granted, so the count covers
  // just the stay at the first position.
  engine::log::Capture log;
  ASSERT_TRUE(run_until([&] { return mover->recieve_pos_firing == 1; }, 120));
  EXPECT_EQ(log.count_text(c.count_line), 15);
  EXPECT_EQ(agent->speed, 4.f);
  EXPECT_TRUE(anim->get_bool("after_fire_simple_run"));
  EXPECT_FALSE(anim->get_bool("start_fire_for_pillar"));
  EXPECT_EQ(mover->fifteen_times, 0);
  EXPECT_EQ(mover->fifteen_times_pillar, 0);
  EXPECT_EQ(mover->one_time, c.pillar);
  std::size_t next = 0;
  // Matches the expected states as a subsequence: next moves on only when the trail reaches the
  // state it is waiting for, and other states are passed over. For the blocker, next must end at
  // 5, the size of its list.
  for (const auto& st : trail)
    if (next < c.states.size() && st == c.states[next]) ++next;
  EXPECT_EQ(next, c.states.size()) << ::testing::PrintToString(trail);
  if (c.pillar) {
    // The side position is 4 away from the cover (z 12 against 8), so being within 2 of it rules
    // out standing at the cover.
    EXPECT_LT(distance_to(side), 2.f);  // it fought from the side position
    EXPECT_TRUE(mover->pillar_check);
  } else {
    EXPECT_LE(distance_to(cover), 1.f);
  }
  // kNext is a blocker in both cases, so arrival there shows as crouching whatever the first
  // position was.
  ASSERT_TRUE(run_until([&] { return mover->crouching; }, 30));
  EXPECT_LE(distance_to(kNext), 1.f);
  EXPECT_EQ(agent->speed, 4.f);
  EXPECT_FALSE(firing->pos_free_lock_fired[0]);  // released
  EXPECT_GT(closest_to_wall, 0.2f);
}

// The last argument turns the case's name into the test's suffix, as in
// Kinds/NavSoldierCover.LeavesAfterFifteenCounts/blocker. These names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, NavSoldierCover,
                         ::testing::Values(CoverCase{"blocker",
                                                     true,
                                                     false,
                                                     "print for fire, for blocker",
                                                     {"scared_run", "crouch_fire", "crouch_hold", "crouch_fire",
                                                      "crouch_hold"}},
                                           CoverCase{"pillar",
                                                     false,
                                                     true,
                                                     "print for fire, for pillar",
                                                     {"scared_run", "pillar_idle", "pillar_run", "pillar_fire",
                                                      "pillar_hold", "pillar_fire"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavSoldier, AGoldenShotStopsAPatrolUntilTheNextDestination) {
  wander->wandering_pos = {point(kWanderBehind)};
  firing_point({9, 0, -9}, true, false);
  spawn();
  // The soldier must be well under way before the message; one that had not set off would pass the
  // standstill check without being stopped.
  ASSERT_TRUE(run_until([&] { return distance_to(kStart) > 2; }, 10));
  soldier->send_message("golden_shot_stop_navmesh_agent");
  const Vec3 held = soldier->position();
  run_until([] { return false; }, 3);
  EXPECT_LT(engine::distance(soldier->position(), held), 0.05f);
  EXPECT_TRUE(looks.empty());
  // The alarm gives the soldier a new destination, and that has to end the pause: it must walk
  // again and reach the firing point.
  soldier->send_message("start_shooting");
  ASSERT_TRUE(run_until([&] { return mover->crouching; }, 30));
  EXPECT_LE(distance_to({9, 0, -9}), 1.f);
}

TEST_F(NavSoldier, DeathWhileWalkingRemovesTheAgent) {
  wander->wandering_pos = {point(kWanderBehind)};
  spawn();
  ASSERT_TRUE(run_until([&] { return distance_to(kStart) > 1; }, 10));
  soldier->send_message("damage_is", 1000.f);
  frames(2);
  EXPECT_TRUE(mover->is_soldier_dead);
  EXPECT_FALSE(mover->enabled());
  // The agent has to be gone from the object, not merely disabled.
  EXPECT_EQ(soldier->get<engine::NavMeshAgent>(), nullptr);
}
