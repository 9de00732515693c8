/*
 * Spawns humvees among tagged lists of start and end points and follows them from the choice of a
 * destination through the drive to the halt and the order to fire, or to their destruction. The
 * lists are made before the spawn and the spawn id is sent before the first frame, because the
 * destination is read right after that frame.
 */
#include <gtest/gtest.h>

#include "VehicleWorld.h"
#include "core/Tags.h"
#include "enemies/enemy_weapon_controller.h"
#include "engine/nav/NavMeshAgent.h"
#include "mission/GameManager.h"
#include "player/player_bullet_mover.h"
#include "vehicles/humvee_controller.h"

using game::GameManager;
using game::humvee_controller;

class Humvee : public VehicleWorld {
 protected:
  // The default id of -1 matches no index and leaves the destination open. The world owns the
  // humvee, so the returned pointer is good only until its removal.
  humvee_controller* humvee(const engine::Vec3& at, int spawn_id = -1) {
    engine::Object* h = spawn("enemy_humvee", at);
    h->send_message("set_spawn_id", spawn_id);
    return h->get<humvee_controller>();
  }
};

TEST_F(Humvee, ItsSpawnIdPicksTheDestinationOfTheSameIndexWhenThereIsOne) {
  // With id 2 and two destinations the valid indexes are 0 and 1, so any of them may be picked,
  // just as with id -1.
  struct Case {
    int spawn_id;
    int destinations;
    int expected;  // -1: any of them
  } cases[] = {{2, 3, 2}, {0, 3, 0}, {2, 2, -1}, {-1, 3, -1}};
  point_list(game::tags::kHumveeSpawnPos, {{-20, 0, 60}, {0, 0, 60}, {20, 0, 60}});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "id " << c.spawn_id << " of " << c.destinations);
    std::vector<engine::Vec3> ends;
    // Points 10 apart along x let the index be read back from the target: x 20 gives 20 / 10 = 2.
    for (int i = 0; i < c.destinations; ++i) ends.push_back({10.f * i, 0, 0});
    game::class_of_trans* list = point_list(game::tags::kHumveeEndPos, ends);
    // One run could match by luck. A free pick among three would give the expected index eight
    // times running only once in 6561.
    for (int run = 0; run < 8; ++run) {
      humvee_controller* h = humvee({0, 0, 60}, c.spawn_id);
      frames(1);
      EXPECT_EQ(h->max_end_pos, c.destinations);
      EXPECT_EQ(h->max_start_pos, 3);
      const int index = static_cast<int>(h->target_point.x / 10);
      if (c.expected >= 0) {
        EXPECT_EQ(index, c.expected);
      }
      EXPECT_TRUE(index >= 0 && index < c.destinations);
      EXPECT_TRUE(engine::same_point(h->target_point, ends[index]));
      EXPECT_GE(h->stopping_distance, 5);
      EXPECT_LE(h->stopping_distance, 14);
      EXPECT_EQ(h->stopping_distance, static_cast<int>(h->stopping_distance));
      engine::destroy(&h->object());
    }
    // The old list has to be gone before the next case adds its own under the same tag; the frame
    // completes the removal.
    engine::destroy(&list->object());
    frames(1);
  }
}

TEST_F(Humvee, DrivesToItsDestinationStopsShortAndOpensFire) {
  point_list(game::tags::kHumveeSpawnPos, {{30, 0, 50}});
  point_list(game::tags::kHumveeEndPos, {{0, 0, -10}});
  humvee_controller* h = humvee({30, 0, 50}, 0);
  auto* gun = h->weapon->get<game::enemy_weapon_controller>();
  frames(2);
  auto* agent = h->agent.get();
  ASSERT_NE(agent, nullptr);
  EXPECT_GE(agent->speed, 7);
  EXPECT_LE(agent->speed, 9);
  EXPECT_TRUE(h->is_moving);
  // The bound ends the test if the humvee never halts. The route is about 67 units, so even at
  // speed 7 and with only 5 left to go, the drive takes about 9 seconds of the 20 allowed.
  int n = 0;
  while (h->is_moving && n++ < 60 * 20) frames(1);
  ASSERT_FALSE(h->is_moving);
  const float left = engine::distance(h->object().position(), h->target_point);
  EXPECT_LE(left, h->stopping_distance);
  EXPECT_GT(left, h->stopping_distance - 1.5f);  // tested every fifth frame at under 9 units a second
  EXPECT_TRUE(agent->is_stopped);
  // 50 m and more from the player, twice the gun's range: the humvee's order fires it.
  EXPECT_TRUE(gun->can_fire);
  const engine::Vec3 parked = h->object().position();
  frames(60);
  EXPECT_TRUE(engine::same_point(h->object().position(), parked));
}

TEST_F(Humvee, OnlyExplodeDestroysItOnceLeavingItsWreck) {
  point_list(game::tags::kHumveeSpawnPos, {{0, 0, 40}});
  point_list(game::tags::kHumveeEndPos, {{0, 0, 0}});
  humvee_controller* h = humvee({0, 0, 40}, 0);
  // A turned humvee makes the wreck's yaw check meaningful, as a wreck left at the default
  // rotation would fail it.
  h->object().set_local_euler_angles({0, 40, 0});
  frames(1);
  h->object().send_message("damage_is", 4000);  // the air strike's message
  EXPECT_FALSE(h->is_destroyed);
  EXPECT_EQ(GameManager::humvee_destroyed, 0);

  const engine::Vec3 at = h->object().position();
  const float yaw = h->object().local_euler_angles().y;
  h->object().send_message("explode");
  h->object().send_message("explode");
  EXPECT_EQ(GameManager::humvee_destroyed, 1);
  frames(1);
  EXPECT_EQ(engine::world().count_with_tag(game::tags::kEnemy), 0u);
  engine::Object* wreck = engine::world().find_object("humvee_wreck");
  ASSERT_NE(wreck, nullptr);
  EXPECT_TRUE(engine::same_point(wreck->position(), at));
  EXPECT_NEAR(wreck->local_euler_angles().y, yaw, 1e-3);
}

TEST_F(Humvee, WithoutAWreckOrAGunItStopsSilentlyAndIsSimplyRemoved) {
  engine::TemplateLibrary::instance().define("bare", R"({"name": "bare", "tag": "Enemy",
    "components": [{"type": "humvee_controller"}]})");
  point_list(game::tags::kHumveeEndPos, {{0, 0, 0}});
  engine::Object* bare = spawn("bare", {0, 0, 3});
  // The distance is tested every fifth frame, so six frames include a test; 3 units away is inside
  // the minimum of 5.
  frames(6);  // no agent, already within the shortest stopping distance
  auto* h = bare->get<humvee_controller>();
  EXPECT_FALSE(h->is_moving);
  bare->send_message("explode");
  frames(1);
  EXPECT_EQ(GameManager::humvee_destroyed, 1);
  EXPECT_EQ(engine::world().count_with_tag(game::tags::kEnemy), 0u);
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

TEST_F(Humvee, ThePlayersRocketDestroysItAndItsBulletsGlanceOffSilently) {
  point_list(game::tags::kHumveeEndPos, {{0, 0, 0}});
  humvee_controller* h = humvee({0, 0, 40}, 0);
  frames(1);
  // Both shots carry the same damage and aim, so is_rocket alone decides the outcome. The aim
  // point is read at each shot because the humvee may have moved.
  auto shoot = [&](bool rocket) {
    engine::Object* shot = engine::create_object("shot");
    shot->set_position({0, 1, 20});
    auto* mover = shot->add<game::player_bullet_mover>();
    mover->is_rocket = rocket;
    mover->damage_is = 100;
    mover->target = h->object().position() + engine::Vec3(0, 1, 0);
    mover->target_object = &h->object();
    frames(10);
  };
  shoot(false);
  EXPECT_FALSE(h->is_destroyed);
  shoot(true);
  EXPECT_EQ(GameManager::humvee_destroyed, 1);
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}
