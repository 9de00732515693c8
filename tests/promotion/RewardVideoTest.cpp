/*
 * Follows a reward button from press to payout: the press starts a rewarded video, simulated
 * frames run it out, and the stored coin total, the panel, the label and the button's visibility
 * are compared with what the button's fields promise. The fixture initialises the ad service
 * before open() writes and loads the scene, so a video is ready when the button wakes unless the
 * test has started one itself. Some tests call CompleteMethod or reward_amount directly, which
 * checks an outcome without playing a video.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PrefKeys.h"
#include "engine/platform/AdService.h"
#include "engine/ui/Text.h"
#include "mission/InGameGUI.h"
#include "promotion/PromoWorld.h"
#include "promotion/reward_video_interface.h"

class RewardVideo : public promo_test::PromoWorld {
 protected:
  void SetUp() override {
    PromoWorld::SetUp();
    // Has to follow PromoWorld::SetUp, which resets the ad service and gives the consent.
    engine::ads::initialise();
  }
  // A reward button with these fields, its panel and label, and maybe a HUD.
  game::reward_video_interface* open(const std::string& fields, bool hud = false, const std::string& scene = "rv") {
    std::string objects = R"({"name": "button", "components": [{"type": "reward_video_interface", )" + fields +
                          R"(, "panel_to_enable_for_reward": "#panel", "coins_text": "#coins"}]},
      {"id": "panel", "name": "panel", "active": false},
      {"id": "coins", "name": "coins", "components": [{"type": "Text"}]})";
    if (hud) objects += R"(, {"name": "hud", "components": [{"type": "InGameGUI"}]})";
    open_scene(objects, scene);
    // Set after the scene has loaded and run its first frame, so the count stands at 40 when a
    // test presses the button.
    if (hud) engine::world().find_component<game::InGameGUI>()->total_coins = 40;  // the mission's coins
    auto all = engine::world().find_all_components<game::reward_video_interface>(true);
    return all.empty() ? nullptr : all.front();
  }
  static int coins() { return game::get(game::keys::total_coins); }
  static std::string label() { return any_named("coins")->get<engine::Text>()->text; }
};

TEST_F(RewardVideo, AWatchedVideoPaysAsTheButtonSays) {
  // The total starts at 100, so coins_after is 100 plus the reward: 40 from the HUD, a fixed 25,
  // or a draw from 7 up to but not including 8, which can only give 7.
  struct Case {
    std::string fields;
    bool hud;
    int coins_after;
    bool button_shown, panel_shown;
    std::string label;
  } cases[] = {
      // Double coins: the HUD pays the mission's coins once more.
      {R"("is_double_coins": true)", true, 140, false, false, ""},
      // Without a HUD only the button goes.
      {R"("is_double_coins": true)", false, 100, false, false, ""},
      {R"("is_any_panel_to_enable": true, "how_much_coins_to_give": 25)", false, 125, true, true, "25"},
      {R"("is_any_panel_to_enable": true, "random_coins_or_not": true, "random_range_start": 7,
          "random_range_end": 8)",
       false, 107, true, true, "7"},
      {R"("is_any_panel_to_enable": false)", false, 100, true, false, ""},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // The store lasts for the whole test, so without this the payout of one case would carry into
    // the next.
    game::set(game::keys::total_coins, 100);
    auto* button = open(c.fields, c.hud, "rv" + std::to_string(i++));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(shown("button"));  // a video is ready
    any_named("button")->send_message("double_coins_pressed");
    EXPECT_TRUE(engine::ads::rewarded_video_playing());
    EXPECT_EQ(coins(), 100);  // nothing before the end of the video
    // 40 frames of 0.1 s make 4 s, a second more than the video needs, so its callback has run
    // before the coins are read.
    frames(40, 0.1f);         // the 3 s video
    EXPECT_EQ(coins(), c.coins_after);
    EXPECT_EQ(shown("button"), c.button_shown);
    EXPECT_EQ(shown("panel"), c.panel_shown);
    EXPECT_EQ(label(), c.label);
  }
}

TEST_F(RewardVideo, AVideoNotWatchedToTheEndPaysNothing) {
  game::set(game::keys::total_coins, 100);
  auto* button = open(R"("is_any_panel_to_enable": true)");
  // False as the first argument reports a video that was not finished; the panel must stay hidden
  // as well.
  button->CompleteMethod(false, "house_video");
  EXPECT_EQ(coins(), 100);
  EXPECT_FALSE(shown("panel"));
}

TEST_F(RewardVideo, ARandomRewardFromZeroToTenPaysZeroToNine) {
  auto* button = open(R"("is_any_panel_to_enable": true, "random_coins_or_not": true)");
  std::set<int> paid;
  // With ten equally likely values, 400 draws miss a given one with a chance of 0.9 to the power
  // 400, so a missing number means a wrong range and not bad luck.
  for (int i = 0; i < 400; ++i) paid.insert(button->reward_amount());
  EXPECT_EQ(paid, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  button->random_range_start = button->random_range_end = 4;  // empty range: its start
  EXPECT_EQ(button->reward_amount(), 4);
}

TEST_F(RewardVideo, TheButtonShowsOnlyWhileAVideoIsReady) {
  // Keeps the ad service busy for 10 s before the scene loads, so the button wakes with no video
  // ready.
  engine::ads::show_rewarded_video([](bool) {}, 10.f);
  open(R"("is_double_coins": true)");
  EXPECT_FALSE(shown("button"));
  any_named("panel")->set_active(true);
  // The button is hidden at this point, yet it must still take the message and close its panel.
  any_named("button")->send_message("panel_close_button");
  EXPECT_FALSE(shown("panel"));
}

TEST_F(RewardVideo, TheButtonGoneBeforeTheVideoEndsPaysNothingAndDoesNotCrash) {
  game::set(game::keys::total_coins, 100);
  open(R"("is_any_panel_to_enable": true)");
  any_named("button")->send_message("double_coins_pressed");
  // Removed in the middle of playback, so the end of the video finds no button to pay through.
  engine::world().destroy(any_named("button"));
  frames(40, 0.1f);  // the 3 s video
  EXPECT_EQ(coins(), 100);
  EXPECT_FALSE(engine::ads::rewarded_video_playing());
}

TEST_F(RewardVideo, TheMissionsCoinsAreDoubledOnce) {
  game::set(game::keys::total_coins, 100);
  auto* button = open(R"("is_double_coins": true)", true);
  auto* hud = engine::world().find_component<game::InGameGUI>();
  any_named("button")->send_message("double_coins_pressed");
  any_named("button")->send_message("double_coins_pressed");  // pressed again while it plays: refused
  frames(40, 0.1f);
  // One payout moves both counts by the mission's 40: the store from 100 to 140, the HUD from 40
  // to 80.
  EXPECT_EQ(coins(), 140);
  EXPECT_EQ(hud->total_coins, 80);
  // The results panel shown again does not offer it a second time, and a late callback pays nothing.
  any_named("button")->set_active(true);
  EXPECT_FALSE(shown("button"));
  button->CompleteMethod(true, "house_video");
  EXPECT_EQ(coins(), 140);
  EXPECT_EQ(hud->total_coins, 80);
}
