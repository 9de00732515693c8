/*
 * Checks how a mission scene is set up when it loads and what pressing start changes. Loading
 * picks an environment by level number, places the level's elements on its start points and moves
 * the player there; time then stands still until the start button is pressed. Some tests look
 * right after loading, before any frame has run, while others run frames to let components start
 * or delays pass. Spawned elements carry probes that write to a journal shared through a static
 * pointer, which the fixture sets and clears. A last scene checks which way of moving the
 * environment wakes on the player.
 */
#include <gtest/gtest.h>

#include "MissionProbes.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/array_start_pos.h"
#include "mission/game_starter.h"
#include "testing/GameWorld.h"
#include "vehicles/bird_movement_1.h"
#include "vehicles/bird_movement_Boat.h"
#include "vehicles/heli_movement.h"
#include "vehicles/heli_static_movement.h"

using game::GameManager;
using mission_probes::AnnouncerProbe;
using mission_probes::SpawnProbe;

// A mission scene with two level environments (levels 1 and 2) of four
// start points each, and four level-element templates.
class MissionStart : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The probes write through this pointer, so it must be set before a scene spawns any of them.
    SpawnProbe::journal = &journal;
    auto& lib = engine::TemplateLibrary::instance();
    // Each template's object is named after its index, e0 to e3, so a test can tell from the name
    // which kind was placed.
    for (int k = 0; k < 4; ++k)
      lib.define("element" + std::to_string(k),
                 R"({"name": "e)" + std::to_string(k) + R"(", "components": [{"type": "SpawnProbe"}]})");
    // Three elements for four points, so one point stays empty and the placement order can be told
    // from the gap.
    lib.define("env", R"({"name": "env", "tag": "env",
      "components": [{"type": "array_start_pos", "array_enemy_pos": ["#p0", "#p1", "#p2", "#p3"],
                      "level_elements": [0, 3, 0], "player_start_pos": "#start"}],
      "children": [{"id": "p0", "position": [0, 0, 50]}, {"id": "p1", "position": [10, 0, 50]},
                   {"id": "p2", "position": [20, 0, 50]}, {"id": "p3", "position": [30, 0, 50]},
                   {"id": "start", "position": [1, 2, 3]}]})");
    // Entry 0 of both arrays is null so that level numbers index them directly. The second
    // environment stands at x = 500, which lets a test tell from the position which one was used.
    write_asset("scenes/mission.json", R"({"objects": [
      {"id": "player", "name": "Player", "tag": "Player"},
      {"name": "announcer", "tag": "interactive_sound", "components": [{"type": "AnnouncerProbe"}]},
      {"name": "starter", "components": [{"type": "game_starter",
        "env_array": [null, "env", "env"], "env_array_pos": [null, "#at1", "#at2"],
        "prefabs_enemy_objs": ["element0", "element1", "element2", "element3"],
        "player": "#player", "start_panel": "#start_panel", "tips_panel": "#tips",
        "tutorial_panel": "#tut", "start_objs": ["#hidden"], "banners": ["#banner"]}]},
      {"name": "hud", "tag": "ingamegui", "components": [{"type": "InGameGUI"}, {"type": "GameManager"}]},
      {"id": "at1", "position": [0, 0, 0]}, {"id": "at2", "position": [500, 0, 0]},
      {"id": "start_panel", "name": "start_panel"}, {"id": "tips", "name": "tips", "active": false},
      {"id": "tut", "name": "tut", "active": false}, {"id": "hidden", "name": "hidden"}, {"id": "banner"}
    ]})");
  }
  void TearDown() override {
    // Cleared before the world is torn down, since the journal belongs to this fixture and must
    // not be written to once it is gone.
    SpawnProbe::journal = nullptr;
    GameWorld::TearDown();
  }

  // Runs no frame after loading, so callers see what creation alone has done and must run frames
  // themselves for anything later.
  void open(int level) {
    GameManager::level_no = level;
    engine::scenes().load("mission");
  }
  game::game_starter* starter() { return engine::world().find_component<game::game_starter>(); }
  game::InGameGUI* hud() { return engine::find_with_tag(game::tags::kInGameGui)->get<game::InGameGUI>(); }
  AnnouncerProbe* voice() { return engine::find_with_tag(game::tags::kInteractiveSound)->get<AnnouncerProbe>(); }
  // Counts the recorded ad requests of one kind, such as "interstitial", "banner" or
  // "hide_banner".
  int ads(const std::string& kind) {
    int n = 0;
    for (auto& r : engine::ads::journal()) n += r.kind == kind;
    return n;
  }
  std::vector<std::pair<std::string, int>> journal;
};

// Only 1 and 2 are usable here. 0 becomes 1 silently, while 3 and 7 are past the end of the array,
// become 1 as well and write a log line. The corrected number must be stored back in level_no.
TEST_F(MissionStart, LevelNumberIsNormalisedAndWrittenBack) {
  const int cases[][2] = {{0, 1}, {3, 1}, {7, 1}, {2, 2}};  // 3 is the length of env_array
  for (auto [given, used] : cases) {
    log.clear();
    open(given);
    EXPECT_EQ(GameManager::level_no, used) << given;
    EXPECT_EQ(log.count_text("level number is greater than what we have made"), given >= 3 ? 1 : 0) << given;
    auto* env = engine::find_with_tag(game::tags::kEnv);
    ASSERT_TRUE(env);
    EXPECT_FLOAT_EQ(env->position().x, used == 2 ? 500.f : 0.f);
  }
}

TEST_F(MissionStart, LevelElementsGoToConsecutivePointsAndKindZeroGetsItsSpawnId) {
  // A seed whose first pick of four start points is point 3.
  std::uint64_t seed = 1;
  // Tries seeds on a separate generator, so the global one is still untouched when it gets the
  // seed that was found. The range includes both ends, so 3 can be drawn.
  for (;; ++seed) {
    engine::Random r(seed);
    if (r.range(0, 3) == 3) break;
  }
  engine::random().seed(seed);
  open(1);
  std::vector<std::pair<std::string, float>> placed;
  for (auto& o : engine::world().objects())
    if (o->name() == "e0" || o->name() == "e3") placed.emplace_back(o->name(), o->position().x);
  ASSERT_EQ(placed.size(), 3u);
  // Sorted by x because the order of objects in the world need not follow the order of the points.
  std::sort(placed.begin(), placed.end(), [](auto& a, auto& b) { return a.second < b.second; });
  // Point 0 holds kind 3, point 1 and point 3 hold kind 0.
  EXPECT_EQ(placed[0], std::make_pair(std::string("e3"), 0.f));
  EXPECT_EQ(placed[1], std::make_pair(std::string("e0"), 10.f));
  EXPECT_EQ(placed[2], std::make_pair(std::string("e0"), 30.f));
  // The journal keeps the order of placement: starting at point 3, the elements 0, 3, 0 go to
  // points 3, 0 and 1, wrapping round after the last. Only kind 0 is told its point, so the
  // message for point 0 is absent.
  EXPECT_EQ(journal, (std::vector<std::pair<std::string, int>>{{"e0:my_spawn_id", 3}, {"e0:my_spawn_id", 1}}));
  // The player stands at the environment's start point.
  EXPECT_TRUE(engine::same_point(engine::find_with_tag(game::tags::kPlayer)->position(), {1, 2, 3}));
}

TEST_F(MissionStart, BadElementIndicesAreSkippedWithTheirLogLine) {
  auto* env_tpl = engine::TemplateLibrary::instance().get("env");
  // The template is changed before loading, so the environment made from it gets this list. With
  // four kinds, -1 and 9 are out of range on either side, and the valid 1 comes last to show that
  // bad entries do not stop the loop.
  env_tpl->get<game::array_start_pos>()->level_elements = {-1, 9, 1};
  open(1);
  EXPECT_EQ(log.count_text("see your input regarding generation of the enemies"), 2);
  int ones = 0;
  for (auto& o : engine::world().objects()) ones += o->name() == "e1";
  EXPECT_EQ(ones, 1);
}

TEST_F(MissionStart, FrozenBehindTheStartPanelUntilStartIsPressedOnce) {
  open(1);
  frames(1);
  EXPECT_EQ(engine::time().time_scale(), 0.f);
  EXPECT_EQ(hud()->Mode, -1);
  EXPECT_FALSE(engine::world().find_object("hidden"));  // start objects are hidden
  EXPECT_EQ(ads("interstitial"), 0);                    // none at the start of level 1
  EXPECT_EQ(ads("banner"), 1);

  // Looked up while the panel is still active; once hidden it can no longer be found by name, but
  // the pointer can still be asked for its state.
  engine::Object* start_panel = engine::world().find_object("start_panel");
  ASSERT_TRUE(start_panel);
  starter()->start_the_game();
  // The second press must not start the mission again: the announcer speaks once and the missing
  // tutorial manager is logged once.
  starter()->start_the_game();
  EXPECT_EQ(ads("hide_banner"), 2);  // both presses hide the banner
  EXPECT_EQ(engine::time().time_scale(), 1.f);
  EXPECT_EQ(hud()->Mode, 0);
  EXPECT_FALSE(start_panel->active_self());
  EXPECT_TRUE(engine::world().find_object("tips"));  // level 1 shows the tips
  EXPECT_TRUE(engine::world().find_object("tut"));   // the tutorial is not at its shoot step
  EXPECT_EQ(voice()->lines, (std::vector<std::string>{"play_kill_them_all"}));
  EXPECT_FALSE(starter()->enabled());
  EXPECT_EQ(log.count_text("tut_manager not found"), 1);

  EXPECT_FALSE(hud()->can_fire);
  // 15 frames are 0.25 s and must not yet allow firing; 20 frames, a third of a second, must. The
  // delay is therefore only pinned between the two.
  frames(15, 1.f / 60);
  EXPECT_FALSE(hud()->can_fire);
  frames(5, 1.f / 60);
  EXPECT_TRUE(hud()->can_fire);
}

TEST_F(MissionStart, LaterLevelsAskForAnInterstitialAndHideTheTips) {
  // Both values are stored before loading, because the interstitial is requested by the end of the
  // first frame, ahead of the start button.
  game::set(game::keys::tut, 3);
  game::set(game::keys::missions_since_interstitial, 3);  // the caps allow one
  open(2);
  frames(1);
  EXPECT_EQ(ads("interstitial"), 1);
  starter()->start_the_game();
  EXPECT_FALSE(engine::world().find_object("tips"));
  EXPECT_FALSE(engine::world().find_object("tut"));
}

// A battlefield that keeps the player at a post, one with helicopter
// waypoints and one with boat waypoints: the mission start wakes the
// matching way of moving on the player and leaves the others asleep.
TEST_F(MissionStart, TheBattlefieldChoosesThePostOrItsRide) {
  auto& lib = engine::TemplateLibrary::instance();
  lib.define("post", R"({"name": "post", "tag": "env",
    "components": [{"type": "array_start_pos", "is_static": true}]})");
  // The two rides differ only in the tag of their path, heli_wandering_pos or boat_wandering_pos,
  // so that tag alone must decide which mover wakes.
  for (const char* ride : {"heli", "boat"})
    lib.define(std::string(ride) + "_ride", std::string(R"({"name": "ride", "tag": "env",
      "components": [{"type": "array_start_pos", "is_static": false}],
      "children": [{"name": "path", "tag": ")") +
                                                ride + R"(_wandering_pos", "children": [{"position": [0, 0, 9]}]}]})");
  // heli_static_movement is the only mover that starts enabled, so on the ride levels it has to be
  // switched off, not merely left alone.
  write_asset("scenes/rides.json", R"({"objects": [
    {"id": "player", "name": "Player", "tag": "Player", "components": [
      {"type": "bird_movement_1", "enabled": false}, {"type": "bird_movement_Boat", "enabled": false},
      {"type": "heli_movement", "enabled": false}, {"type": "heli_static_movement"}]},
    {"name": "starter", "components": [{"type": "game_starter",
      "env_array": [null, "post", "heli_ride", "boat_ride"], "player": "#player"}]},
    {"name": "hud", "tag": "ingamegui", "components": [{"type": "InGameGUI"}]}]})");
  struct Case {
    int level;
    bool post, approach, helicopter, boat;
  };
  // On level 2 only the approach is awake after one frame; the path mover is expected to be off
  // because the helicopter has not arrived yet. The boat on level 3 has no such approach and moves
  // along its path at once.
  for (const Case& c :
       {Case{1, true, false, false, false}, Case{2, false, true, false, false}, Case{3, false, false, false, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    GameManager::level_no = c.level;
    engine::scenes().load("rides");
    frames(1);
    engine::Object* player = engine::find_with_tag(game::tags::kPlayer);
    EXPECT_EQ(player->get<game::heli_static_movement>()->enabled(), c.post);
    // It starts the helicopter's path mover on arrival.
    EXPECT_EQ(player->get<game::heli_movement>()->enabled(), c.approach);
    EXPECT_EQ(player->get<game::bird_movement_1>()->enabled(), c.helicopter);
    EXPECT_EQ(player->get<game::bird_movement_Boat>()->enabled(), c.boat);
  }
}
