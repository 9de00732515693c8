/*
 * Checks how enemy waves are released, both by the spawner and by groups placed in the level. The
 * fixture's soldier, helicopter and humvee templates carry a probe that writes the messages it
 * receives into a shared journal, and the tests count and order those entries. Enemies are taken
 * off the field by changing their tags, which is what lets the next wave come. GameManager holds
 * the level number, set before a load, and the flag that says all waves are out.
 */
#include <gtest/gtest.h>

#include "MissionProbes.h"
#include "core/Tags.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/Wave_manager.h"
#include "mission/enemy_spawner.h"
#include "mission/wave_caller.h"
#include "testing/GameWorld.h"

using game::GameManager;
using mission_probes::SpawnProbe;

// A battlefield with four start points, two humvee and three helicopter
// points, and soldier, helicopter and humvee templates that record what the
// spawner sends them.
class Waves : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The probes reach the journal through a static pointer, so it must be set before anything
    // spawns.
    SpawnProbe::journal = &journal;
    auto& lib = engine::TemplateLibrary::instance();
    lib.define("soldier", R"({"name": "soldier", "tag": "enemy_soldier", "components": [{"type": "SpawnProbe"}]})");
    lib.define("heli", R"({"name": "heli", "tag": "Enemy", "components": [{"type": "SpawnProbe"}]})");
    lib.define("humvee", R"({"name": "humvee", "tag": "Enemy", "components": [{"type": "SpawnProbe"}]})");
    // The spawner's arrays are indexed by level. Level 1 has three waves, one helicopter and two
    // humvees; level 2 has no waves at all, although its size bound is 2. The vehicle points carry
    // no position, since the tests look only at their indices.
    write_asset("scenes/field.json", R"({"objects": [
      {"name": "hud", "tag": "ingamegui", "components": [{"type": "InGameGUI"}]},
      {"name": "env", "tag": "env", "components": [{"type": "array_start_pos",
        "array_enemy_pos": ["#s0", "#s1", "#s2", "#s3"]}],
       "children": [{"id": "s0", "position": [0, 0, 0]}, {"id": "s1", "position": [10, 0, 0]},
                    {"id": "s2", "position": [20, 0, 0]}, {"id": "s3", "position": [30, 0, 0]}]},
      {"tag": "humvee_spawn_pos", "components": [{"type": "class_of_trans", "trasn": ["#h0", "#h1"]}],
       "children": [{"id": "h0"}, {"id": "h1"}]},
      {"tag": "heli_spawn_pos", "components": [{"type": "class_of_trans", "trasn": ["#c0", "#c1", "#c2"]}],
       "children": [{"id": "c0"}, {"id": "c1"}, {"id": "c2"}]},
      {"id": "spawner", "name": "spawner", "tag": "enemy_spawner", "components": [{"type": "enemy_spawner",
        "number_of_waves": [0, 3, 0], "max_number_of_waves": [0, 2, 2],
        "number_of_helis": [0, 1, 0], "number_of_humvees": [0, 2, 0], "min_enemies": 0,
        "enemy_soldier_prefab": "soldier", "heli_prefab": "heli", "humvee_prefab": "humvee"}]}
    ]})");
  }
  void TearDown() override {
    // Cleared before the world is torn down, so that no probe keeps a pointer to this fixture's
    // journal.
    SpawnProbe::journal = nullptr;
    GameWorld::TearDown();
  }
  void open(int level) {
    GameManager::level_no = level;
    engine::scenes().load("field");
  }
  int count(const std::string& what) const {
    int n = 0;
    for (auto& [w, _] : journal) n += w == what;
    return n;
  }
  // Killing is only a change of tag: the objects stay in the world, but a search for enemy
  // soldiers no longer finds them.
  void kill_all_soldiers() {
    for (auto* s : engine::find_all_with_tag(game::tags::kEnemySoldier)) s->set_tag(game::tags::kDeadSoldier);
  }
  std::vector<std::pair<std::string, int>> journal;
};

TEST_F(Waves, SoldiersOfAWaveTakeConsecutiveStartPointsFromZero) {
  open(1);
  frames(10);
  auto soldiers = engine::find_all_with_tag(game::tags::kEnemySoldier);
  ASSERT_EQ(soldiers.size(), 3u);  // a size bound of 2: random 1, clamped to 2, plus one
  std::vector<int> ids;
  for (auto& [w, id] : journal)
    if (w == "soldier:my_spawn_id") ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
  // "start_shooting" comes before the spawn id, for each soldier.
  ASSERT_GE(journal.size(), 2u);
  // The journal is in order of arrival, so its first two entries belong to the first soldier.
  EXPECT_EQ(journal[0].first, "soldier:start_shooting");
  EXPECT_EQ(journal[1].first, "soldier:my_spawn_id");
  // The second soldier has spawn id 1 and so stands at s1, where x is 10.
  EXPECT_TRUE(engine::same_point(soldiers[1]->position(), {10, 0, 0}));
  EXPECT_EQ(game::enemy_spawner::max_rockets, 3);  // one helicopter and two humvees
}

TEST_F(Waves, ThreeWavesReleaseTheVehiclesAsTheyGo) {
  open(1);
  frames(1);  // the spawner's start picks the vehicles' first points
  auto* spawner = engine::find_with_tag(game::tags::kEnemySpawner)->get<game::enemy_spawner>();
  // The points are chosen at random, so they are read before the first wave goes out and compared
  // with the journal at the end.
  int first_heli_point = spawner->ran_heli_start_pos;
  int first_humvee_point = spawner->humvee_rand_pos;
  frames(9);
  EXPECT_EQ(count("heli:my_spawn_id"), 1);  // after wave 1: one helicopter, one humvee
  EXPECT_EQ(count("humvee:set_spawn_id"), 1);
  frames(20);
  EXPECT_EQ(count("soldier:my_spawn_id"), 3);  // vehicles remain: no second wave yet

  // Vehicles hold back the next wave just as soldiers do, so both kinds have to leave the field.
  for (auto* v : engine::find_all_with_tag(game::tags::kEnemy)) v->set_tag(engine::kUntagged);
  kill_all_soldiers();
  frames(10);
  EXPECT_EQ(count("humvee:set_spawn_id"), 2);  // after wave 2: the second humvee
  EXPECT_EQ(count("heli:my_spawn_id"), 1);
  EXPECT_FALSE(GameManager::waves_completed);

  for (auto* v : engine::find_all_with_tag(game::tags::kEnemy)) v->set_tag(engine::kUntagged);
  kill_all_soldiers();
  frames(10);
  // Three waves of three soldiers each.
  EXPECT_EQ(count("soldier:my_spawn_id"), 9);
  EXPECT_EQ(count("humvee:set_spawn_id"), 2);  // after wave 3: nothing more
  EXPECT_EQ(count("heli:my_spawn_id"), 1);
  EXPECT_TRUE(GameManager::waves_completed);

  // Vehicles start at a random point and take the following ones.
  std::vector<int> humvee_points;
  for (auto& [w, id] : journal) {
    if (w == "humvee:set_spawn_id") humvee_points.push_back(id);
  }
  // The index wraps around the two humvee points: a start at 1 gives 1, then 0.
  EXPECT_EQ(humvee_points, (std::vector<int>{first_humvee_point, (first_humvee_point + 1) % 2}));
  for (auto& [w, id] : journal) {
    if (w == "heli:my_spawn_id") {
      EXPECT_EQ(id, first_heli_point);
    }
  }
}

TEST_F(Waves, ALevelWithNoWavesIsCompleteAtOnce) {
  // Level 2 has zero waves, so the flag is set within the first frame and the further 20 frames
  // must spawn nothing.
  open(2);
  frames(1);
  EXPECT_TRUE(GameManager::waves_completed);
  frames(20);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Waves, AWaveWaitsForTheBattlefieldToThinOut) {
  open(1);
  frames(10);
  ASSERT_EQ(count("soldier:my_spawn_id"), 3);
  // With the vehicles gone, the soldiers alone decide whether the next wave may come.
  for (auto* v : engine::find_all_with_tag(game::tags::kEnemy)) v->set_tag(engine::kUntagged);
  auto soldiers = engine::find_all_with_tag(game::tags::kEnemySoldier);
  soldiers[0]->set_tag(game::tags::kDeadSoldier);
  soldiers[1]->set_tag(game::tags::kDeadSoldier);
  frames(20);
  EXPECT_EQ(count("soldier:my_spawn_id"), 3);  // one soldier still stands, min_enemies is 0
  soldiers[2]->set_tag(game::tags::kDeadSoldier);
  frames(10);
  // The last soldier has fallen, so the second wave adds three to the first three.
  EXPECT_EQ(count("soldier:my_spawn_id"), 6);
}

// Steps of 0.1 s bracket the arrival times: the first humvee comes between 9.5 and 10.5 s, the
// second humvee and the helicopter between 10.5 and 21.5 s. The spawner is disabled, so no wave
// can bring vehicles and blur the counts, yet the scheduled calls still run.
TEST_F(Waves, DelayedVehiclesComeAtTheirTimes) {
  open(1);
  auto* spawner = engine::find_with_tag(game::tags::kEnemySpawner)->get<game::enemy_spawner>();
  spawner->set_enabled(false);  // only the scheduled vehicles
  spawner->invoke_humvees();
  spawner->invoke_heli();
  frames(95, 0.1f);  // 9.5 s
  EXPECT_EQ(count("humvee:set_spawn_id"), 0);
  frames(10, 0.1f);  // 10.5 s
  EXPECT_EQ(count("humvee:set_spawn_id"), 1);
  EXPECT_EQ(count("heli:my_spawn_id"), 0);
  frames(110, 0.1f);  // 21.5 s
  EXPECT_EQ(count("humvee:set_spawn_id"), 2);
  EXPECT_EQ(count("heli:my_spawn_id"), 1);
}

TEST_F(Waves, WaveManagerShowsGroupsInOrderOnce) {
  auto* env = engine::create_object("env");
  auto* wm = env->add<game::Wave_manager>();
  auto* g1 = engine::create_object("g1");
  auto* g2 = engine::create_object("g2");
  g1->set_active(false);
  g2->set_active(false);
  wm->wave = {g1, g2};
  frames(1);
  env->send_message("show_enemy");
  EXPECT_TRUE(g1->active_self());
  EXPECT_FALSE(g2->active_self());
  wm->enable_next_wave();
  EXPECT_TRUE(g2->active_self());
  // The show_enemy message revealed g1 and this call revealed g2, yet the counter stands at 1: the
  // message does not advance it.
  EXPECT_EQ(wm->gizmo_counter, 1);
  EXPECT_FALSE(GameManager::waves_completed);
  // A call past the last group shows nothing more and marks the waves as completed.
  wm->enable_next_wave();  // every group shown
  EXPECT_TRUE(GameManager::waves_completed);
}

// A level whose groups are placed in it: the waves are out only once the last
// group shows, and the field thinning out calls the next group in.
TEST_F(Waves, PlacedGroupsKeepTheWavesOpenUntilTheLastShowsAndAThinFieldCallsThemIn) {
  open(2);  // no spawner waves
  engine::Object* env = engine::find_with_tag(game::tags::kEnv);
  auto* manager = env->add<game::Wave_manager>();
  std::vector<engine::Object*> groups;
  for (int i = 0; i < 2; ++i) {
    engine::Object* g = engine::create_object("group");
    // The soldier already has the enemy tag, but while its group is inactive it does not keep the
    // field from counting as empty.
    engine::create_object("soldier", g)->set_tag(game::tags::kEnemySoldier);
    g->set_active(false);
    manager->wave.emplace_back(g);
    groups.push_back(g);
  }
  auto* caller = env->add<game::wave_caller>();
  caller->min_enemies = 0;
  // The field must stay thin for this long. At 60 frames a second, 20 frames are 0.33 s and too
  // short, while 40 frames are 0.67 s and enough.
  caller->delay = 0.5f;
  frames(20);  // an empty field for a third of a second
  EXPECT_FALSE(groups[0]->active_self());
  EXPECT_FALSE(GameManager::waves_completed);
  frames(20);
  EXPECT_TRUE(groups[0]->active_self());  // called in
  EXPECT_FALSE(GameManager::waves_completed);
  frames(60);
  EXPECT_FALSE(groups[1]->active_self());  // its soldier still stands
  kill_all_soldiers();
  // The delay starts again once the field is empty, and 40 frames cover its half second.
  frames(40);
  EXPECT_TRUE(groups[1]->active_self());
  EXPECT_EQ(manager->gizmo_counter, 2);
  frames(2);
  EXPECT_TRUE(GameManager::waves_completed);
}
