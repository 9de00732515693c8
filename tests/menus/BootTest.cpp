/*
 * Plays the boot sequence from a small scene: the menu starts loading at once but stays hidden
 * until the consent question is answered and the loading bar is full. Answers and timings come
 * from the preference store, so a test sets them before it calls boot(). Simulated frames drive
 * the bar, while the menu's file is read in real time on another thread, and the helpers keep
 * those two clocks apart.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/PrefKeys.h"
#include "engine/platform/AdService.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "menus/preloadingscene.h"
#include "testing/GameWorld.h"

using game::preloadingscene;

// A boot scene with its dialog and loading bar, in front of a one-object menu.
class Boot : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    write_asset("scenes/main_menu.json", R"({"objects": [{"name": "menu_marker"}]})");
    // The dialog and the panel start inactive, and find_object passes over inactive objects. A
    // null from named() therefore means "not shown" in the tests below.
    write_asset("scenes/boot.json", R"({"objects": [
      {"id": "boot", "name": "boot", "components": [{"type": "Canvas"},
        {"type": "preloadingscene", "dialog": "#dialog", "loading_panel": "#panel"}],
       "children": [
        {"id": "dialog", "name": "dialog", "active": false},
        {"id": "panel", "name": "panel", "active": false,
         "components": [{"type": "fake_loading", "buttonToLoad": "#bar", "preloadingscene_script": "#boot"}],
         "children": [{"id": "bar", "name": "bar", "components": [{"type": "Image"}]}]}]}]})");
    // The flag is static and would otherwise carry over from an earlier test.
    preloadingscene::ignore_country = false;
  }
  void boot() {
    engine::scenes().load("boot");
    frames(1);
  }
  static engine::Object* named(const char* n) { return engine::world().find_object(n); }
  static bool on_menu() { return engine::scenes().active_scene() == "main_menu"; }
  static preloadingscene* loader() { return engine::world().find_component<preloadingscene>(); }
  // The menu's file is read on a worker thread: frames until it is ready to show.
  void wait_until_read(const engine::SceneLoad& load) {
    for (int i = 0; i < 2000 && load.progress() < 0.9f; ++i) {
      // A frame of zero length lets the load advance without moving the bar, so waiting for the
      // disk does not spoil the frame counts.
      frames(1, 0.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Frames of 1/60 s until the menu shows (at most `limit`).
  int frames_until_menu(int limit) {
    // Returns the number of the frame in which the menu appeared, counted from 1, or -1 once the
    // limit is used up.
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (on_menu()) return n;
    }
    return -1;
  }
};

TEST_F(Boot, FirstRunAsksForConsentThenFillsTheBarInSixSecondsAndASecondRunSkipsTheQuestion) {
  boot();
  wait_until_read(*loader()->asyncOperation);
  ASSERT_NE(named("dialog"), nullptr);
  EXPECT_EQ(named("panel"), nullptr);
  // 600 frames are ten seconds, longer than the six-second bar, so a bar running behind the dialog
  // would have let the menu through.
  frames(600);  // the menu waits behind the unanswered question
  EXPECT_FALSE(on_menu());
  EXPECT_FALSE(engine::ads::initialised());

  // A refusal is an answer too: ads start and the boot goes on, with consent recorded as not
  // given.
  loader()->yes_consent(false);
  EXPECT_EQ(named("dialog"), nullptr);
  ASSERT_NE(named("panel"), nullptr);
  EXPECT_TRUE(engine::ads::initialised());
  EXPECT_FALSE(engine::ads::consent_given());
  // 180 frames of 1/60 s are 3 s of 6, hence a fill of 0.5. About 180 more must follow, give or
  // take 3.
  frames(180);
  EXPECT_NEAR(named("bar")->get<engine::Image>()->fill_amount, 0.5f, 0.02f);
  const int more = frames_until_menu(400);
  EXPECT_NEAR(180 + more, 360, 3) << "six seconds of 1/60 s frames";
  ASSERT_NE(named("menu_marker"), nullptr);

  engine::ads::reset();  // a new run: the service's own state is gone, the store keeps the answer
  boot();
  EXPECT_EQ(named("dialog"), nullptr);
  EXPECT_NE(named("panel"), nullptr);
  EXPECT_TRUE(engine::ads::consent_answered());
}

TEST_F(Boot, WritesTheFirstRunDefaultsAndKeepsStoredValues) {
  // Stored before boot() so that it meets the code that writes defaults; 75 must survive, while
  // the keys left unset receive theirs.
  game::set(game::keys::total_coins, 75);
  boot();
  EXPECT_EQ(game::get(game::keys::total_coins), 75);
  EXPECT_EQ(game::get(game::keys::rocket_count), 5);
  EXPECT_EQ(game::get(game::keys::yes_no_rate_us), -1);
  EXPECT_FLOAT_EQ(game::get(game::keys::fake_loading_time_factor), 6.f);
  EXPECT_FALSE(preloadingscene::ignore_country) << "a release build never skips the country gate";
}

TEST_F(Boot, ABarOfNoLengthFinishesOnItsFirstFrame) {
  game::set(game::keys::fake_loading_time_factor, 0.f);
  engine::ads::set_consent(true);
  boot();  // the bar shows during the boot's start and runs from the next frame
  // Held in a local because the menu scene has no loader to ask once it has replaced the boot
  // scene.
  auto load = loader()->asyncOperation;
  EXPECT_FALSE(load->allow_activation());
  frames(1);
  EXPECT_TRUE(load->allow_activation()) << "the full bar released the menu";
  wait_until_read(*load);
  EXPECT_TRUE(on_menu());
}

TEST_F(Boot, TestingModeIsRichAndIgnoresTheCountry) {
  struct Case {
    bool do_not_increase;
    int coins;
  } cases[] = {{false, 999999}, {true, 20}};
  for (const Case& c : cases) {
    // Built without an object or a scene, since the call is checked purely by the fields it sets.
    // With doNotIncreaseCoins the coins are 20 instead of 999999; can_ignour_country is set in
    // both cases.
    preloadingscene boot;
    boot.doNotIncreaseCoins = c.do_not_increase;
    boot.MakeTestingModeEnable();
    EXPECT_EQ(boot.default_coins, c.coins);
    EXPECT_TRUE(boot.can_ignour_country);
  }
}
