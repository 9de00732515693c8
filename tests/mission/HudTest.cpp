/*
 * Drives the HUD through a small scene and reads the results back from labels, panels and stored
 * counters. The tests load a scene, set static mission counters and stored values, call the HUD or
 * send its object a message, then check what is shown. The order matters: kill counters go in
 * after the scene has run its first frame, because starting the mission clears them. A panel
 * counts as hidden when a lookup by name finds nothing. The store is replaced by a probe that
 * records its calls, and one test covers labels that show a stored counter by themselves.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/PrefKeys.h"
#include "core/game_data.h"
#include "engine/base/Random.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/show_values.h"
#include "player/Gun.h"
#include "testing/GameWorld.h"

using game::GameManager;

namespace {

// Stands in for the supplies store panel: the pages it is asked to open.
class StorePanelProbe : public engine::Component {
  FARSHOT_COMPONENT(StorePanelProbe, engine::Component)
 public:
  // Pages in the order they were asked for; the list keeps growing while the same scene is loaded,
  // so later checks see earlier requests too.
  std::vector<int> pages;
  int prev_panels = 0;
  void open_store_panel_no(int n) { pages.push_back(n); }
  void set_prev_panel(engine::Object*) { ++prev_panels; }
};
// Messages reach a component by handler name, so these strings must match the names the HUD uses
// or the probe records nothing.
FARSHOT_REGISTER(StorePanelProbe) {
  c.handler<&Self::open_store_panel_no>("open_store_panel_no");
  c.handler<&Self::set_prev_panel>("set_prev_panel");
}

}  // namespace

// The HUD with every panel and label it writes to.
class Hud : public testing_support::GameWorld {
 protected:
  // The level number is set before loading, because GameManager reads its level's vehicle counts
  // when it is created.
  void open(int level) {
    GameManager::level_no = level;
    // The running number gives every call its own scene name, hud1, hud2 and so on, so one test
    // can open the HUD several times.
    write_asset("scenes/hud" + std::to_string(++opened_) + ".json", R"({"objects": [
      {"name": "Player", "tag": "Player"},
      {"name": "gui", "tag": "ingamegui", "components": [{"type": "Canvas"},
        {"type": "InGameGUI", "ingame_penel": "#hud", "pause_panel": "#pause", "level_success_panel": "#won",
         "level_fail_panel": "#lost", "store_panel": "#store", "armour_label": "#armour",
         "health_value_count": "#health", "armour_value_count": "#armour_value", "health_img": "#bar",
         "game_end_total_coins": "#coins", "game_end_headshot_count": "#heads", "double_coins_text": "#doubled_text",
         "doubled_panel": "#doubled", "fail_reason_text": "#reason", "fail_tip_text": "#tip"},
        {"type": "GameManager"}],
       "children": [
        {"id": "hud", "name": "hud", "children": [
          {"id": "bar", "name": "bar", "components": [{"type": "Image", "image_type": "filled"}]},
          {"id": "health", "name": "health", "components": [{"type": "Text"}]},
          {"id": "armour", "name": "armour", "children": [
            {"id": "armour_value", "name": "armour_value", "components": [{"type": "Text"}]}]}]},
        {"id": "pause", "name": "pause", "active": false},
        {"id": "won", "name": "won", "active": false, "children": [
          {"id": "coins", "name": "coins", "components": [{"type": "Text"}]},
          {"id": "heads", "name": "heads", "components": [{"type": "Text"}]}]},
        {"id": "lost", "name": "lost", "active": false, "children": [
          {"id": "reason", "name": "reason", "components": [{"type": "Text"}]},
          {"id": "tip", "name": "tip", "components": [{"type": "Text"}]}]},
        {"id": "doubled", "name": "doubled", "active": false, "children": [
          {"id": "doubled_text", "name": "doubled_text", "components": [{"type": "Text"}]}]},
        {"id": "store", "name": "store", "active": false, "components": [{"type": "StorePanelProbe"}]}]}
    ]})");
    engine::scenes().load("hud" + std::to_string(opened_));
    // This frame runs the components' start, which clears the mission counters. Kill counts set
    // before open() would be lost.
    frames(1);
  }
  game::InGameGUI* gui() { return engine::world().find_component<game::InGameGUI>(); }
  // Finds active objects only, so a null result is how the tests recognise a hidden panel.
  static engine::Object* named(const char* n) { return engine::world().find_object(n); }
  // Dereferences without a check: the label and the panels above it must be active, so the end
  // panel has to be open before its texts are read.
  static std::string text(const char* n) { return named(n)->get<engine::Text>()->text; }
  // Level 4 won again with 5 kills and nothing stored: the mission's coins.
  int win_a_replayed_level() {
    open(4);
    // Ten levels are already unlocked, so winning level 4 is a replay and its coins are not
    // doubled.
    game::set(game::keys::levels_unlocked, 10);
    game::set(game::keys::total_coins, 0);
    GameManager::soldier_killed = 5;
    gui()->game_is_ended(true);
    // The bonus per soldier is random, so callers compare against the amount the HUD worked out
    // instead of a fixed number.
    return gui()->total_coins;
  }
  int opened_ = 0;
};

// The argument is damage taken from 100, not the health left. -20 is shown as full health plus 20
// armour, 130 stops at 0 instead of showing -30, and 25 leaves the bar at 0.75.
TEST_F(Hud, HealthShowsArmourAboveAHundredAndNothingBelowZero) {
  open(1);
  gui()->health_changes(-20);
  EXPECT_EQ(text("health"), "100");
  ASSERT_NE(named("armour"), nullptr);
  EXPECT_EQ(text("armour_value"), "20");
  gui()->health_changes(130);
  EXPECT_EQ(text("health"), "0");
  EXPECT_EQ(named("armour"), nullptr);  // hidden
  EXPECT_FLOAT_EQ(named("bar")->get<engine::Image>()->fill_amount, 0.f);
  gui()->health_changes(25);
  EXPECT_FLOAT_EQ(named("bar")->get<engine::Image>()->fill_amount, 0.75f);
}

TEST_F(Hud, FirstWinDoublesTheCoinsAndUnlocksTheNextLevelOnce) {
  // Level 3 won for the first time: 10 soldiers, two humvees (5 each), a
  // helicopter (10), two head shots. Unequal vehicle counts, so that the two
  // rates cannot pass for each other.
  for (bool replay : {false, true}) {
    open(3);
    // Winning level 3 with 3 unlocked is a first win and unlocks level 4; with 5 unlocked it is a
    // replay and the stored number stays.
    game::set(game::keys::levels_unlocked, replay ? 5 : 3);
    game::set(game::keys::total_coins, 0);
    GameManager::soldier_killed = 10;
    GameManager::humvee_destroyed = 2;
    GameManager::heli_destroyed = 1;
    game::Gun::head_shot_count = 2;
    // The trial draw uses up a value, so the generator is seeded again and the win draws the same
    // 4. This relies on the soldier bonus being the first number the win draws, with the same
    // range.
    for (unsigned seed = 0;; ++seed) {  // a seed whose soldier bonus r is 4
      engine::random().seed(seed);
      if (engine::random().range(3, 5) == 4) {
        engine::random().seed(seed);
        break;
      }
    }
    gui()->game_is_ended(true);
    // The kills are worth 10 + 40 + 10 = 60. Only that part is doubled on a first win, while the
    // two head shots add a flat 10, giving 130 the first time and 70 on a replay.
    const int coins = replay ? 60 + 10 : 2 * 60 + 10;  // 5 x 2 + 4 x 10 + 10 x 1, then the head shots
    EXPECT_EQ(game::get(game::keys::total_coins), coins) << replay;
    EXPECT_EQ(game::get(game::keys::levels_unlocked), replay ? 5 : 4) << replay;
    EXPECT_EQ(text("coins"), std::to_string(coins));
    EXPECT_EQ(text("heads"), "2");
    EXPECT_NE(named("won"), nullptr);
    EXPECT_EQ(named("hud"), nullptr);
    gui()->game_is_ended(true);  // a second end changes nothing
    EXPECT_EQ(game::get(game::keys::total_coins), coins);
  }
  // This counter is static and outlives the scene, so it is put back to keep head shots out of the
  // coins of later tests.
  game::Gun::head_shot_count = 0;
}

// The grant is added to what is stored: 1 air strike becomes 4, and the same win raises the
// unlocked levels from 9 to 10.
TEST_F(Hud, TheWinThatFindsNineUnlockedGrantsThreeAirStrikes) {
  open(9);
  game::set(game::keys::levels_unlocked, 9);
  game::set(game::keys::air_strike_count, 1);
  gui()->game_is_ended(true);
  EXPECT_EQ(game::get(game::keys::air_strike_count), 4);
  EXPECT_EQ(game::get(game::keys::levels_unlocked), 10);
}

TEST_F(Hud, ALossStoresNothingButEndsTheGame) {
  open(2);
  game::set(game::keys::total_coins, 7);
  game::set(game::keys::levels_unlocked, 2);
  GameManager::soldier_killed = 4;
  gui()->game_is_ended(false);
  EXPECT_TRUE(game::game_data::is_game_end);
  EXPECT_EQ(game::get(game::keys::total_coins), 7);
  EXPECT_EQ(game::get(game::keys::levels_unlocked), 2);
  EXPECT_NE(named("lost"), nullptr);
  EXPECT_EQ(gui()->Mode, 0);
  // 61 frames of a sixtieth of a second pass the one-second mark by one frame. Mode is still 0
  // right after the loss and becomes 2 only then.
  frames(61);  // one second later the mission is over for every actor
  EXPECT_EQ(gui()->Mode, 2);
}

TEST_F(Hud, ADoubleCoinsVideoAddsTheMissionsCoinsAgain) {
  const int earned = win_a_replayed_level();
  // With nothing earned, the doubled amount would also be 0 and the checks below would prove
  // nothing.
  ASSERT_GT(earned, 0);
  gui()->reward_video_add_coins();
  EXPECT_EQ(game::get(game::keys::total_coins), 2 * earned);
  EXPECT_EQ(text("coins"), std::to_string(2 * earned));
  EXPECT_EQ(text("doubled_text"), std::to_string(2 * earned));
}

// The payment has to show in two places, the stored total and the coins label of the win panel
// that is already open, and the prompt flag is set to 1.
TEST_F(Hud, SharingPaysAHundredCoinsIntoTheStoreAndOntoThePanel) {
  const int earned = win_a_replayed_level();
  ASSERT_EQ(game::get(game::keys::total_coins), earned);
  gui()->share_game();
  EXPECT_EQ(game::get(game::keys::total_coins), earned + 100);
  EXPECT_EQ(text("coins"), std::to_string(earned + 100));
  EXPECT_EQ(game::get(game::keys::share_us_propmt), 1);
}

// Both counters start so close to INT_MAX that the win would overflow them: five soldiers at 3 or
// more coins each exceed the 10 left, and three air strikes exceed the 1 left. The totals must
// stop at INT_MAX, and further rewards on a full balance must leave it there.
TEST_F(Hud, RewardsStopAtTheLimitInsteadOfWrappingRound) {
  open(9);
  game::set(game::keys::levels_unlocked, 9);
  game::set(game::keys::total_coins, INT_MAX - 10);
  game::set(game::keys::air_strike_count, INT_MAX - 1);
  GameManager::soldier_killed = 5;
  gui()->game_is_ended(true);
  EXPECT_EQ(game::get(game::keys::total_coins), INT_MAX);
  EXPECT_EQ(game::get(game::keys::air_strike_count), INT_MAX);
  gui()->reward_video_add_coins();
  gui()->share_add_coins();
  EXPECT_EQ(game::get(game::keys::total_coins), INT_MAX);
}

// Pausing sets the time scale to 0 and swaps the HUD for the pause panel; resuming has to undo all
// of it, Mode included.
TEST_F(Hud, PauseFreezesAndResumeContinues) {
  open(1);
  gui()->paused_btn_pressed();
  EXPECT_EQ(engine::time().time_scale(), 0.f);
  EXPECT_EQ(gui()->Mode, 1);
  EXPECT_NE(named("pause"), nullptr);
  EXPECT_EQ(named("hud"), nullptr);
  gui()->resume_pressed();
  EXPECT_EQ(engine::time().time_scale(), 1.f);
  EXPECT_EQ(gui()->Mode, 0);
  EXPECT_EQ(named("pause"), nullptr);
  EXPECT_NE(named("hud"), nullptr);
}

TEST_F(Hud, SupplyButtonsWithoutSuppliesOpenTheStoreOnTheirPage) {
  open(1);
  gui()->air_strike_pressed();
  // The store starts inactive, so this lookup succeeds only once the button has opened it. The
  // pointer is kept for the later presses.
  auto* store = named("store");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->get<StorePanelProbe>()->pages, (std::vector<int>{3}));
  EXPECT_EQ(store->get<StorePanelProbe>()->prev_panels, 1);
  EXPECT_EQ(named("hud"), nullptr);
  gui()->medi_kit_pressed();
  gui()->rocket_kit_pressed();
  // Air strikes open page 3, med kits page 2 and rockets page 1. The probe still holds the first
  // request, hence all three.
  EXPECT_EQ(store->get<StorePanelProbe>()->pages, (std::vector<int>{3, 2, 1}));
}

TEST_F(Hud, ValueLabelsShowTheirStoredCounter) {
  game::set(game::keys::total_coins, 340);
  // The digits 1, 2 and 3 after the leading letter add up to the expected 6; the final 1 must not
  // be added.
  game::set(game::keys::stars_value1, std::string("x12300000000000000000000000000001"));
  // The type may be left out, which shows coins, or be given as a name or a number. The unknown
  // type 9 must keep the label's own text and write a log line.
  write_asset("scenes/labels.json", R"({"objects": [{"name": "ui", "components": [{"type": "Canvas"}], "children": [
    {"id": "c", "name": "coins", "components": [{"type": "Text"}, {"type": "show_values", "text": "#c"}]},
    {"id": "s", "name": "stars", "components": [{"type": "Text"}, {"type": "show_values", "value_type": "stars", "text": "#s"}]},
    {"id": "m", "name": "medic", "components": [{"type": "Text"}, {"type": "show_values", "value_type": 2, "text": "#m"}]},
    {"id": "bad", "name": "bad", "components": [{"type": "Text", "text": "-"}, {"type": "show_values", "value_type": 9, "text": "#bad"}]}]}]})");
  game::set(game::keys::medic_pack_count, 3);
  engine::scenes().load("labels");
  frames(1);
  EXPECT_EQ(text("coins"), "340");
  EXPECT_EQ(text("stars"), "6");  // position 0 is not counted; position 31 is past the end
  EXPECT_EQ(text("medic"), "3");
  EXPECT_EQ(text("bad"), "-");
  EXPECT_GE(log.count_text("select your type"), 1);
  game::set(game::keys::total_coins, 500);
  // No frame runs between the new value and the check, so the refresh itself has to rewrite the
  // labels.
  game::show_values::refresh_all();
  EXPECT_EQ(text("coins"), "500");
}

// The failure panel says how the mission was lost and gives the tip that
// would have helped most.
TEST_F(Hud, TheFailurePanelSaysWhyAndOffersATip) {
  struct Case {
    bool killed;
    int med_kits;
    const char* reason;
    const char* tip;  // its start
  };
  // Being killed with a med kit unused gives a different tip from being killed without one. The
  // last row accepts any tip, as it checks only the common prefix.
  const Case cases[] = {
      {true, 2, "You were killed.", "Tip: MED KIT heals you fully"},
      {true, 0, "You were killed.", "Tip: buy med kits"},
      {false, 0, "The enemy still held out when your ride passed.", "Tip: "},
  };
  for (const Case& c : cases) {
    open(3);
    game::set(game::keys::medic_pack_count, c.med_kits);
    named("gui")->send_message(c.killed ? "player_dead" : "game_lost_called");
    // 30 frames are about 0.5 s, enough to pass the delay before the panel opens.
    frames(30);  // the end reaches the HUD 0.4 s later
    ASSERT_NE(named("lost"), nullptr);
    EXPECT_EQ(text("reason"), c.reason);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text("tip").rfind(c.tip, 0), 0u) << text("tip");
  }
}
