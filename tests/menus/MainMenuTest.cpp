/*
 * These tests press the buttons of main_menu_1 by calling its handlers, then read the outcome from
 * which objects are active, from the stored settings and from static flags. A stored setting or
 * request flag has to be in place before open_menu(), because the menu acts on it while the scene
 * loads. Objects are looked up by name at the moment of use, since a later open_menu() brings a
 * new scene. Statics and stored settings outlast that load, which lets a test visit the menu twice
 * and see what carried over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "core/game_data.h"
#include "engine/anim/Animator.h"
#include "engine/base/Application.h"
#include "engine/platform/AdService.h"
#include "engine/platform/LinkOpener.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "menus/GameManager1.h"
#include "menus/MenuWorld.h"
#include "menus/main_menu_1.h"
#include "mission/GameManager.h"
#include "player/MouseLook.h"
#include "promotion/PromoSettings.h"
#include "promotion/Share.h"
#include "promotion/links.h"

using game::GameManager1;
using game::main_menu_1;

namespace {

class MainMenu : public menu_test::MenuWorld {
 protected:
  // Looked up afresh at each call: a pointer kept across open_menu() would belong to the earlier
  // scene.
  static main_menu_1* menu() { return engine::world().find_component<main_menu_1>(); }
  // A slot counts as open when its button is active in the scene. The numbers come out ascending,
  // so the result compares directly with range().
  static std::vector<int> open_levels() {
    std::vector<int> open;
    for (int p = 1; p <= 40; ++p)
      if (shown("open_" + std::to_string(p))) open.push_back(p);
    return open;
  }
  // Reads the flag on hidden buttons too, so it needs any_named(): named() gives nullptr for the
  // button of a locked slot, and the result is dereferenced unchecked.
  static std::vector<int> animated_levels() {
    std::vector<int> animated;
    for (int p = 1; p <= 40; ++p)
      if (any_named("open_" + std::to_string(p))->get<engine::Animator>()->get_bool("unlocked")) animated.push_back(p);
    return animated;
  }
  // Finds the slider even while the settings panel is closed.
  static engine::Slider* slider(const char* name) { return any_named(name)->get<engine::Slider>(); }
};

// Both ends are included, so range(1, 5) holds five numbers; a start above the end gives an empty
// list.
std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

}  // namespace

// The stored count runs on across missions of 40 levels. With 45 stored, mission 0 has all 40 open
// and mission 1 has 45 - 40 = 5. The unlocked flag belongs to the newest level alone: with 40
// stored it is set on slot 40 of mission 0 and on nothing in mission 1.
TEST_F(MainMenu, LevelButtonsUnlockFromTheStoredLevelsPerMission) {
  struct Case {
    int unlocked, mission;
    std::vector<int> open, animated;
    bool second_mission_open;
  } cases[] = {
      {1, 0, {1}, {1}, false},           {1, 1, {}, {}, false},
      {40, 0, range(1, 40), {40}, true}, {40, 1, {}, {}, true},  // open, but none of its levels: 40 mod 40 = 0
      {45, 1, range(1, 5), {}, true},    {45, 0, range(1, 40), {}, true},  // 45 is beyond the mission's positions: no
                                                                           // new-level pulse
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("levels_unlocked " + std::to_string(c.unlocked) + ", mission " + std::to_string(c.mission));
    // Stored before the load, so that the menu starts with this count.
    game::set(game::keys::levels_unlocked, c.unlocked);
    open_menu();
    menu()->mission_btn_pressed(c.mission);
    EXPECT_EQ(open_levels(), c.open);
    // The two looks of a slot must differ: both active or both hidden fails. It also fails if the
    // whole list is hidden, so it proves that the list is on screen.
    for (int p = 1; p <= 40; ++p) EXPECT_NE(shown("locked_" + std::to_string(p)), shown("open_" + std::to_string(p)));
    EXPECT_EQ(animated_levels(), c.animated);
    EXPECT_TRUE(shown("m0"));
    // The second mission opens by the stored count, not by the mission chosen: 40 opens it
    // although none of its levels is open yet.
    EXPECT_EQ(shown("m1"), c.second_mission_open);
    EXPECT_NE(shown("m1_locked"), c.second_mission_open);
  }
}

// Both request flags are statics that survive a scene load, so the menu has to clear them once it
// has acted on them. Otherwise the second visit below would land on the level list again.
TEST_F(MainMenu, OpensOnLevelSelectionWhenTheMissionAskedAndReadsTheStoredToggles) {
  game::game_data::is_game_end = true;
  // The setting records muting, so "yes" means that the music is off.
  game::set(game::keys::Music, "yes");
  GameManager1::make_weapon_selection = true;
  open_menu();
  EXPECT_FALSE(game::game_data::is_game_end);
  EXPECT_FALSE(GameManager1::make_weapon_selection);
  EXPECT_TRUE(shown("levels"));
  EXPECT_FALSE(shown("main"));
  EXPECT_EQ(game::get(game::keys::levels_unlocked), 1) << "written when absent";
  // The controller takes its own flag from the stored setting, while the shared flag is left alone
  // until a toggle is pressed.
  EXPECT_TRUE(menu()->isMusicMute);
  EXPECT_FALSE(GameManager1::isMusicMute) << "the shared flags start unmuted in every run";
  EXPECT_TRUE(engine::ads::banner_showing());

  open_menu();  // a visit of its own: the main menu
  EXPECT_TRUE(shown("main"));
  EXPECT_FALSE(shown("levels"));
}

// The "off" handlers store "yes" and the "on" handler stores "no", because the settings say
// whether the channel is muted. Music goes off and on again, so its last press decides.
TEST_F(MainMenu, TogglesStoreTheirSettingAndSetTheSharedFlags) {
  open_menu();
  menu()->sound_clicked_off();
  EXPECT_EQ(game::get(game::keys::Sound), "yes");
  EXPECT_TRUE(GameManager1::isSoundMute);
  EXPECT_TRUE(menu()->isSoundMute);
  menu()->music_clicked_off();
  menu()->music_clicked_on();
  EXPECT_EQ(game::get(game::keys::Music), "no");
  EXPECT_FALSE(GameManager1::isMusicMute);
  // One click for each of the three handlers called.
  EXPECT_EQ(clicks(), 3);
}

// Follows the panels in the order a player meets them: main, levels, weapons, loading. Each step
// hides the panel it leaves.
TEST_F(MainMenu, ALevelOpensTheWeaponScreenAndPlayLoadsTheMission) {
  open_menu();
  menu()->play_btn_presssed();
  EXPECT_TRUE(shown("levels"));
  menu()->level_btn_pressed(2);
  // The chosen number goes to two places, the static that the mission reads and the controller's
  // own field, and they must agree.
  EXPECT_EQ(game::GameManager::level_no, 2);
  EXPECT_EQ(menu()->level_no, 2);
  EXPECT_FALSE(shown("levels"));
  EXPECT_TRUE(shown("weapons"));
  // Emptied here so that the count below covers play_game() alone.
  log.clear();
  menu()->play_game();
  EXPECT_FALSE(shown("weapons"));
  EXPECT_TRUE(shown("loading"));
  EXPECT_EQ(log.count_text("start_loading"), 1) << "sent to the loading panel, which this scene leaves bare";
}

TEST_F(MainMenu, TheStoreOpensOverTheWeaponScreenAndIsToldToReturnThere) {
  open_menu();
  menu()->play_btn_presssed();
  menu()->level_btn_pressed(1);
  menu()->store_open();
  EXPECT_TRUE(shown("store"));
  EXPECT_FALSE(shown("weapons"));
  // The store is active by now, so named() finds it; the weapon screen has just been hidden and
  // needs any_named().
  auto& previous = named("store")->get<menu_test::StoreProbe>()->previous;
  // Stops the test before previous[0] would read an empty list.
  ASSERT_EQ(previous.size(), 1u);
  EXPECT_EQ(previous[0], any_named("weapons"));
}

// The stored answer is -1 for none yet, 1 for yes and 0 for no. Without an answer the first exit
// asks and a second exit in the same visit quits; a new visit asks again.
TEST_F(MainMenu, ExitAsksOnceThenQuitsOrShowsTheRatePrompt) {
  game::set(game::keys::yes_no_rate_us, -1);
  open_menu();
  menu()->exit_rate();
  EXPECT_TRUE(shown("want_to_rate"));
  EXPECT_FALSE(engine::application::quit_requested());
  menu()->exit_rate();
  EXPECT_TRUE(engine::application::quit_requested());

  // The quit request outlives the scene, so it is cleared before the checks that expect none.
  engine::application::clear_quit();
  open_menu();
  menu()->exit_rate();
  // An unknown answer must change nothing: the question stays up and -1 stays stored.
  menu()->yes_or_no(7);  // no such answer
  EXPECT_TRUE(shown("want_to_rate"));
  EXPECT_EQ(game::get(game::keys::yes_no_rate_us), -1);
  menu()->yes_or_no(1);
  EXPECT_FALSE(shown("want_to_rate"));
  EXPECT_TRUE(shown("rate_us"));
  EXPECT_EQ(game::get(game::keys::yes_no_rate_us), 1);
  menu()->exit_rate();
  EXPECT_FALSE(engine::application::quit_requested()) << "a yes shows the prompt on every exit";

  // A no replaces the stored yes and quits at once.
  menu()->yes_or_no(0);
  EXPECT_EQ(game::get(game::keys::yes_no_rate_us), 0);
  EXPECT_TRUE(engine::application::quit_requested());
}

// A slider at 0.3 stores 0.6. At 0.02 the double is 0.04, which is raised to the lower limit 0.1,
// and the slider itself is then moved to 0.05 to match.
TEST_F(MainMenu, SensitivitySliderStoresTwiceItsValueWithinLimitsAndFeedsTheLook) {
  open_menu();
  menu()->setting_btn_pressed();
  // First show: the absent key gets 1.0 and the slider half of it.
  EXPECT_FLOAT_EQ(game::get(game::keys::sen_value), 1.0f);
  EXPECT_FLOAT_EQ(slider("sensitivity")->value, 0.5f);
  EXPECT_FLOAT_EQ(game::MouseLook::sensitivity, 1.0f);
  struct Case {
    float slider, stored;
  } cases[] = {{0.02f, 0.1f}, {1.0f, 2.0f}, {0.3f, 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    // Setting the value fires the slider's change event, which the scene wires to the component
    // under test.
    slider("sensitivity")->set_value(c.slider);
    EXPECT_FLOAT_EQ(game::get(game::keys::sen_value), c.stored);
    EXPECT_FLOAT_EQ(slider("sensitivity")->value, c.stored * 0.5f);
    EXPECT_FLOAT_EQ(game::MouseLook::sensitivity, c.stored);
  }
}

// Unlike the sensitivity, the volume is stored as the slider shows it, with no doubling.
TEST_F(MainMenu, VolumeSliderStoresItsValueAndSetsTheSharedVolume) {
  game::set(game::keys::music_value, 0.8f);
  open_menu();
  menu()->setting_btn_pressed();
  EXPECT_FLOAT_EQ(slider("music")->value, 0.8f);
  EXPECT_FLOAT_EQ(GameManager1::music_volume, 0.8f);
  slider("music")->set_value(0.25f);
  EXPECT_FLOAT_EQ(game::get(game::keys::music_value), 0.25f);
  EXPECT_FLOAT_EQ(GameManager1::music_volume, 0.25f);
}

TEST_F(MainMenu, TheLinkAndShareButtonsReachThePromotionLayer) {
  // The list of opened links is shared by the whole process, so it is emptied before and after the
  // test.
  engine::LinkOpener::reset();
  game::links::reset_statics();
  open_menu();
  // Added after open_menu(), because loading the scene would drop objects created earlier; one
  // frame then runs before the first button.
  engine::world().create_object("links")->add<game::links>();
  engine::world().create_object("share")->add<game::Share>();
  frames(1);
  menu()->rate_us_btn_pressed();
  menu()->more_game_pressed();
  menu()->open_more_games1();
  menu()->privacy();
  menu()->share_game();
  const auto& opened = engine::LinkOpener::opened();
  // Guards the indexing below, which relies on the links being in the order of the presses.
  ASSERT_EQ(opened.size(), 5u);
  EXPECT_EQ(opened[0], game::links::rate_us_link);
  // rfind() with position 0 matches at the start only, so this tests for a prefix.
  EXPECT_EQ(opened[0].rfind(game::PromoSettings::kAndroidStore, 0), 0u) << opened[0];
  EXPECT_EQ(opened[1], game::links::more_games_link);
  EXPECT_EQ(opened[2], game::links::more_games_link1);
  EXPECT_EQ(opened[3], game::PromoSettings::kPrivacy);
  EXPECT_EQ(opened[4].rfind("mailto:?subject=Real%20awesome%20game&body=Try%20this%20game", 0), 0u) << opened[4];
  EXPECT_EQ(clicks(), 5);
  engine::LinkOpener::reset();
}
