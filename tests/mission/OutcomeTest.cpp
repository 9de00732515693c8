#include <gtest/gtest.h>

#include "MissionProbes.h"
#include "core/Tags.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "mission/GameManager.h"
#include "mission/enemies_left.h"
#include "mission/enemy_spawner.h"
#include "testing/GameWorld.h"

using game::GameManager;
using mission_probes::AnnouncerProbe;
using mission_probes::EndProbe;

class Outcome : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    GameManager::level_no = 2;
    auto* spawner = create_tagged("spawner", game::tags::kEnemySpawner);
    auto* s = spawner->add<game::enemy_spawner>();
    // Unequal counts, so that the humvees' and the helicopters' cannot pass for each other.
    s->number_of_humvees = {0, 0, 2};
    s->number_of_helis = {0, 0, 1};
    s->number_of_waves = {0, 0, 1};
    auto* announcer = create_tagged("announcer", game::tags::kInteractiveSound);
    voice = announcer->add<AnnouncerProbe>();
    hud = create_tagged("hud", game::tags::kInGameGui);
    manager = hud->add<GameManager>();
    end = hud->add<EndProbe>();
    spawner->set_active(false);  // only its tables were needed, on creation
    frames(1);                   // start: the mission counters are cleared
  }

  engine::Object* soldier() { return create_tagged("soldier", game::tags::kEnemySoldier); }

  engine::Object* hud = nullptr;
  GameManager* manager = nullptr;
  EndProbe* end = nullptr;
  AnnouncerProbe* voice = nullptr;
};

TEST_F(Outcome, ReadsTheLevelsVehicleCountsOnCreation) {
  EXPECT_EQ(manager->max_humvee, 2);
  EXPECT_EQ(manager->max_heli, 1);
}

TEST_F(Outcome, WonOnlyWhenWavesSoldiersVehiclesAndCountsAreDone) {
  auto* s = soldier();
  auto* heli = create_tagged("heli", game::tags::kEnemy);
  frames(30);
  EXPECT_FALSE(manager->is_game_end);  // waves still coming

  GameManager::waves_completed = true;
  frames(30);
  EXPECT_FALSE(manager->is_game_end);  // a soldier remains
  s->set_tag(game::tags::kDeadSoldier);
  frames(30);
  EXPECT_FALSE(manager->is_game_end);  // a vehicle remains
  GameManager::heli_destroyed = 1;
  frames(30);
  EXPECT_FALSE(manager->is_game_end);  // destroyed but still tagged "Enemy"
  heli->set_tag(engine::kUntagged);
  frames(30);
  EXPECT_FALSE(manager->is_game_end);  // the humvee count is not reached
  GameManager::humvee_destroyed = 2;
  frames(6);
  EXPECT_TRUE(manager->is_game_end);
  EXPECT_TRUE(manager->is_game_status);
  EXPECT_EQ(voice->lines, (std::vector<std::string>{"play_mission_accomplished"}));
}

TEST_F(Outcome, TheEndReachesTheInterfaceOnceAfterPointFourSecondsOfGameTime) {
  double died_at = engine::time().frame_time();
  hud->send_message("player_dead");
  frames(1, 0.3f);
  EXPECT_EQ(end->ended, 0);
  engine::time().set_time_scale(0);
  frames(100, 0.1f);
  EXPECT_EQ(end->ended, 0);  // frozen time: no end yet
  engine::time().set_time_scale(1);
  frames(2, 0.1f);
  ASSERT_EQ(end->ended, 1);
  EXPECT_FALSE(end->won);
  EXPECT_GE(end->at - died_at, 0.4 - 1e-6);

  // A later loss or a late win starts no second sequence.
  hud->send_message("game_lost_called");
  GameManager::waves_completed = true;
  GameManager::humvee_destroyed = GameManager::heli_destroyed = 5;
  frames(20, 0.1f);
  EXPECT_EQ(end->ended, 1);
  EXPECT_EQ(voice->lines, (std::vector<std::string>{"play_generic_mission_fail"}));
}

// The last wave is out, no soldier or vehicle is on the field, yet the level
// still owes vehicles that have not come: no win until they are destroyed.
TEST_F(Outcome, VehiclesStillOwedAfterTheLastWaveKeepTheMissionGoing) {
  struct Case {
    int humvees, helis;
    bool won;
  } cases[] = {{0, 0, false}, {2, 0, false}, {1, 1, false}, {1, 2, false}, {2, 1, true}, {3, 1, true}};
  for (const Case& c : cases) {
    SetUp();
    GameManager::waves_completed = true;
    GameManager::humvee_destroyed = c.humvees;
    GameManager::heli_destroyed = c.helis;
    frames(12);
    EXPECT_EQ(manager->is_game_end, c.won) << c.humvees << " humvees, " << c.helis << " helicopters";
    TearDown();
  }
}

TEST_F(Outcome, KillingTheLastSoldierBeforeTheLastWaveWinsNothing) {
  GameManager::humvee_destroyed = 2;
  GameManager::heli_destroyed = 1;
  soldier()->set_tag(game::tags::kDeadSoldier);
  frames(60);
  EXPECT_FALSE(manager->is_game_end);
  EXPECT_TRUE(manager->is_game_ended() == false);
}

// Bullets still in flight, or a failing path point, in the 0.4 s before the
// results: the cleared level stays won.
TEST_F(Outcome, ALossArrivingAfterTheWinLeavesTheMissionWon) {
  for (const char* late : {"player_dead", "game_lost_called"}) {
    SetUp();
    GameManager::waves_completed = true;
    GameManager::humvee_destroyed = 2;
    GameManager::heli_destroyed = 1;
    frames(6);
    ASSERT_TRUE(manager->is_game_end);
    hud->send_message(late);
    frames(30);
    ASSERT_EQ(end->ended, 1) << late;
    EXPECT_TRUE(end->won) << late;
    EXPECT_TRUE(manager->is_game_status) << late;
    TearDown();
  }
}

// Under the kill counter: soldiers on the field and the level's vehicles still to destroy.
TEST_F(Outcome, WhatIsLeftCountsSoldiersOnTheFieldAndVehiclesNotDestroyed) {
  auto* left = hud->add<game::enemies_left>();
  left->soldiers_text = engine::create_object("soldiers")->add<engine::Text>();
  left->vehicles_text = engine::create_object("vehicles")->add<engine::Text>();
  auto* a = soldier();
  soldier();
  frames(2);
  EXPECT_EQ(left->soldiers_text->text, "2");
  EXPECT_EQ(left->vehicles_text->text, "3");  // two humvees and a helicopter on level 2
  a->set_tag(game::tags::kDeadSoldier);
  GameManager::heli_destroyed = 1;
  frames(1);
  EXPECT_EQ(left->soldiers_text->text, "1");
  EXPECT_EQ(left->vehicles_text->text, "2");
}
