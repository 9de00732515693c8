// The two missions of forty levels in the shipped scenes: the mission start
// keeps the level it is given or falls back to level 1, the results screen
// unlocks across the border between the missions and stops at the last
// level, and the menu's two level lists open and lock the right buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "menus/main_menu_1.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"
#include "testing/GameWorld.h"

using game::GameManager;
using game::main_menu_1;

namespace {

constexpr int kLevels = 80;

class MissionBorder : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  void open_level(int level) {
    GameManager::level_no = level;
    engine::scenes().load("assult_scene");
    frames(2);
  }
  static std::string battlefield() {
    engine::Object* env = engine::find_with_tag(game::tags::kEnv);
    return env ? env->name() : "";
  }
  static game::InGameGUI* gui() { return engine::world().find_component<game::InGameGUI>(); }
  static bool shown(const std::string& name) {
    engine::Object* o = engine::world().find_object(name);
    return o && o->active_in_hierarchy();
  }
  // The level buttons of the list on the screen that can be pressed.
  static std::vector<int> open_buttons() {
    std::vector<int> open;
    for (int n = 1; n <= kLevels; ++n)
      if (shown("level_" + std::to_string(n))) open.push_back(n);
    return open;
  }
  static std::vector<int> locked_buttons() {
    std::vector<int> locked;
    for (int n = 1; n <= kLevels; ++n)
      if (shown("locked_" + std::to_string(n))) locked.push_back(n);
    return locked;
  }
};

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

}  // namespace

TEST_F(MissionBorder, TheMissionStartKeepsEveryLevelOfTheTableAndSendsOthersToLevelOne) {
  struct Case {
    int asked, played;
  } cases[] = {{0, 1}, {1, 1}, {40, 40}, {41, 41}, {kLevels, kLevels}, {kLevels + 1, 1}, {500, 1}};
  open_level(1);
  const std::string first = battlefield();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.asked));
    open_level(c.asked);
    EXPECT_EQ(GameManager::level_no, c.played);
    EXPECT_FALSE(battlefield().empty());
    if (c.played == 1) {
      EXPECT_EQ(battlefield(), first);
    }
  }
  EXPECT_EQ(game::InGameGUI::levels_in_game(), kLevels);
}

TEST_F(MissionBorder, WinsUnlockIntoTheSecondMissionAndStopAtTheLastLevel) {
  struct Case {
    int level, unlocked_before, unlocked_after;
    bool doubled;    // paid as a first win
    int next_level;  // what the next button leaves chosen
  } cases[] = {
      {39, 39, 40, true, 40},
      {40, 40, 41, true, 41},  // the first win of the last level of mission 1 opens mission 2
      {79, 79, kLevels, true, kLevels},
      {kLevels, kLevels, kLevels, true, kLevels},   // the last level: nothing past it to unlock or go on to
      {kLevels, kLevels, kLevels, false, kLevels},  // and won again it is a replay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.doubled ? "" : ", replayed"));
    game::set(game::keys::levels_unlocked, c.unlocked_before);
    game::set(game::keys::total_coins, 0);
    open_level(c.level);
    GameManager::soldier_killed = 0;
    GameManager::humvee_destroyed = 2;  // 5 coins each, whatever the soldiers' random share
    GameManager::heli_destroyed = 0;
    game::Gun::head_shot_count = 0;
    gui()->game_is_ended(true);
    EXPECT_EQ(game::get(game::keys::levels_unlocked), c.unlocked_after);
    EXPECT_EQ(game::get(game::keys::total_coins), c.doubled ? 20 : 10);
    main_menu_1::mission_no = 0;
    gui()->next_button_pressed();
    EXPECT_EQ(GameManager::level_no, c.next_level);
    EXPECT_EQ(main_menu_1::mission_no, (c.next_level - 1) / 40) << "the menu opens on the next level's mission";
  }
  EXPECT_EQ(game::get(game::keys::last_level_won), 1);
}

TEST_F(MissionBorder, EachMissionListOpensItsOwnLevelsAndPressesCarryTheirNumbers) {
  struct Case {
    int unlocked, mission;
    std::vector<int> open;
    bool second_mission_open;
  } cases[] = {
      {1, 0, {1}, false},  {40, 0, range(1, 40), true}, {40, 1, {}, true},  // mission 2 opens, none of its levels yet
      {41, 1, {41}, true}, {41, 0, range(1, 40), true}, {kLevels, 1, range(41, kLevels), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("levels_unlocked " + std::to_string(c.unlocked) + ", mission " + std::to_string(c.mission + 1));
    game::set(game::keys::levels_unlocked, c.unlocked);
    engine::scenes().load("main_menu");
    frames(2);
    main_menu_1* menu = engine::world().find_component<main_menu_1>();
    ASSERT_NE(menu, nullptr);
    menu->play_btn_presssed();
    menu->mission_btn_pressed(c.mission);
    frames(1);
    EXPECT_EQ(open_buttons(), c.open);
    // The shown list is the chosen mission's: its forty places are each open or locked.
    std::vector<int> places = open_buttons();
    for (int n : locked_buttons()) places.push_back(n);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, range(40 * c.mission + 1, 40 * c.mission + 40));
    EXPECT_EQ(shown("mission_1"), c.second_mission_open);
    EXPECT_NE(shown("mission_1_locked"), c.second_mission_open);
    // The chosen mission is marked, and only that one.
    EXPECT_EQ(shown("mission_0_chosen"), c.mission == 0);
    EXPECT_EQ(shown("mission_1_chosen"), c.mission == 1 && c.second_mission_open);
    if (c.open.empty()) continue;
    const int newest = c.open.back();
    engine::world().find_object("level_" + std::to_string(newest))->get<engine::Button>()->click();
    EXPECT_EQ(GameManager::level_no, newest);
  }
}
