#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/Tags.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "promotion/Custom_Interstitial.h"
#include "promotion/PromoSettings.h"
#include "promotion/PromoWorld.h"
#include "promotion/custom_ad_static.h"
#include "promotion/custom_banner_timer.h"
#include "promotion/open_adv_games.h"

class HouseAds : public promo_test::PromoWorld {
 protected:
  // Which of these objects are shown, as one string ("b1", "" for none).
  static std::string which(std::initializer_list<const char*> names) {
    // Names are joined in the order given, so two visible objects would read "b0b1". Comparing
    // with a single name therefore also proves that the others are hidden.
    std::string out;
    for (const char* n : names)
      if (shown(n)) out += n;
    return out;
  }
};

TEST_F(HouseAds, TheTileRotatesThroughMatchingNamesAndPackages) {
  open_scene(R"({"name": "tile", "components": [{"type": "custom_ad_static", "icon": "#icon", "game_name": "#name",
      "game_images": [null, null, null], "game_names": ["Alpha", "Bravo", "Charlie"],
      "games_links": ["com.example.alpha", "com.example.bravo", "com.example.charlie"]}]},
    {"id": "icon", "name": "icon", "components": [{"type": "Image"}]},
    {"id": "name", "name": "name", "components": [{"type": "Text"}]})");
  auto* tile = engine::world().find_component<game::custom_ad_static>();
  const std::vector<std::string> names = {"Alpha", "Bravo", "Charlie"};
  std::vector<bool> seen(3, false);
  // The order of rotation is left open. What must hold is that name and package come from the same
  // list position, and that all three turn up within 40 rotations.
  for (int step = 0; step < 40; ++step) {
    const std::string shown_name = any_named("name")->get<engine::Text>()->text;
    // A name missing from the list gives index 3, and the assertion below stops the test before
    // names[i] is read past the end.
    const auto i = std::find(names.begin(), names.end(), shown_name) - names.begin();
    ASSERT_LT(i, 3) << shown_name;
    // The package is rebuilt from the shown name with a small first letter: "Bravo" becomes "b" +
    // "ravo", hence com.example.bravo.
    EXPECT_EQ(tile->pkg_id,
              "com.example." + std::string(1, static_cast<char>(std::tolower(names[i][0]))) + names[i].substr(1));
    seen[static_cast<std::size_t>(i)] = true;
    frames(1, 2.05f);  // one rotation (2 s of game time)
  }
  EXPECT_EQ(seen, std::vector<bool>(3, true));
  any_named("tile")->send_message("open_link");
  EXPECT_EQ(opened(), std::vector<std::string>{game::PromoSettings::kAndroidStore + tile->pkg_id});
}

TEST_F(HouseAds, ATileWithListsOfDifferentLengthsShowsNothing) {
  open_scene(R"({"name": "tile", "components": [{"type": "custom_ad_static", "game_images": [null, null],
      "game_names": ["Alpha"], "games_links": ["com.example.alpha", "com.example.bravo"]}]})");
  // Three frames last longer than three rotation periods, yet the warning is expected once, so it
  // must not be repeated at every turn.
  frames(3, 2.05f);
  EXPECT_EQ(engine::world().find_component<game::custom_ad_static>()->pkg_id, "");
  EXPECT_EQ(log.count(engine::log::Level::warning, "different lengths"), 1);
}

TEST_F(HouseAds, StorePagesOpenOnlyForWellFormedIds) {
  open_scene(R"({"name": "banner", "components": [{"type": "custom_banner_timer"}, {"type": "open_adv_games"}]})");
  engine::Object* o = any_named("banner");
  auto* timer = o->get<game::custom_banner_timer>();
  // Each entry is malformed in its own way: empty, an added query, a path, a leading dash, a
  // space, a leading digit, a second line, a whole address. One check after the loop covers them
  // all, since any accepted id would leave an entry in opened().
  for (const char* bad :
       {"", "com.x&id=evil", "../etc", "-n", "com x", "1com.x", "com.x\nhttps://evil.example", "https://evil.example"})
    timer->open_link(bad);
  EXPECT_TRUE(opened().empty());
  timer->open_link("com.example.ok_2");
  EXPECT_EQ(opened(), std::vector<std::string>{game::PromoSettings::kAndroidStore + std::string("com.example.ok_2")});
  EXPECT_EQ(o->tag(), game::tags::kCustomBannerTimer);
}

TEST_F(HouseAds, OpenAdvGamesUsesTheStoreOfTheDevice) {
  open_scene(R"({"name": "adv", "components": [{"type": "open_adv_games"}]})");
  auto* adv = engine::world().find_component<game::open_adv_games>();
  adv->open_link("com.example.game");
  adv->open_link("12345");  // not a package id on Android
  // The same component is used before and after the switch, so the device has to be looked up when
  // a link is opened and not remembered from the start. Of the four calls, one per device gets
  // through.
  game::Device::current = game::device_os::ios;
  adv->open_link("12345");
  adv->open_link("com.example.game");  // not an app id on iOS
  EXPECT_EQ(opened(), (std::vector<std::string>{game::PromoSettings::kAndroidStore + std::string("com.example.game"),
                                                game::PromoSettings::kIosStore + std::string("12345")}));
}

TEST_F(HouseAds, TheBannerMovesOnEveryFiveRealSecondsAlsoWhilePaused) {
  open_scene(R"({"name": "banner", "components": [{"type": "custom_banner_timer", "banners": ["#b0", "#b1", "#b2"]}],
    "children": [{"id": "b0", "name": "b0", "active": false}, {"id": "b1", "name": "b1", "active": false},
                 {"id": "b2", "name": "b2", "active": false}]})");
  // With game time stopped, the 5.01 s frames below count as real time only. A timer running on
  // scaled time would stay on the first banner.
  engine::time().set_time_scale(0);
  any_named("banner")->send_message("on_btn_banner");
  std::vector<std::string> seen = {which({"b0", "b1", "b2"})};
  for (int i = 0; i < 4; ++i) {
    frames(1, 5.01f);
    seen.push_back(which({"b0", "b1", "b2"}));
  }
  // The first entry is taken right after the button, before any frame. The first interval ends on
  // b0 again, and the later ones bring b1, b2 and the wrap back to b0.
  EXPECT_EQ(seen, (std::vector<std::string>{"b0", "b0", "b1", "b2", "b0"}));
  any_named("banner")->send_message("close_btn_banner");
  // Three more intervals pass to show that closing also stops the timer from bringing a banner
  // back.
  frames(3, 5.01f);
  EXPECT_EQ(which({"b0", "b1", "b2"}), "");
  // The time scale is global state, so it goes back to normal for whatever runs next.
  engine::time().set_time_scale(1);
}

TEST_F(HouseAds, TheHouseInterstitialStandsInWhenNoNetworkOneIsReady) {
  open_scene(R"({"name": "inter", "components": [{"type": "Custom_Interstitial", "Ads": ["#a0", "#a1"]}],
    "children": [{"id": "a0", "name": "a0"}, {"id": "a1", "name": "a1"}]})");
  EXPECT_EQ(which({"a0", "a1"}), "");   // hidden when enabled
  engine::ads::set_network_fill(true);  // a network with an ad to show
  engine::ads::request_interstitial();
  EXPECT_TRUE(engine::ads::show_interstitial());
  EXPECT_EQ(which({"a0", "a1"}), "");
  engine::ads::close_interstitial();
  engine::ads::set_network_fill(false);
  // The fill setting takes effect through a request, so it is changed first and a new interstitial
  // is asked for afterwards.
  engine::ads::request_interstitial();
  EXPECT_FALSE(engine::ads::show_interstitial());  // none ready: the house one
  const std::string one = which({"a0", "a1"});
  // Either advertisement will do, but exactly one: both together would read "a0a1" and fail.
  EXPECT_TRUE(one == "a0" || one == "a1") << one;
  any_named("inter")->send_message("close_btn");
  EXPECT_EQ(which({"a0", "a1"}), "");
  any_named("inter")->get<game::Custom_Interstitial>()->set_enabled(false);
  // There is still no network interstitial here, so this call would bring up the house one if the
  // disabled component went on listening.
  engine::ads::show_interstitial();
  EXPECT_EQ(which({"a0", "a1"}), "");
}

TEST_F(HouseAds, TheBannerPlaceholderFillsInOnlyWithoutANetworkBanner) {
  for (bool network_banner : {false, true}) {
    SCOPED_TRACE(network_banner ? "network banner" : "no banner");
    // Both rounds run in one test, so the promotion state and the ad service are cleared before
    // the next scene opens.
    reset();
    engine::ads::reset();
    // The network banner has to be up before the scene opens, because the placeholder is checked
    // directly after loading.
    if (network_banner) engine::ads::show_banner(engine::ads::BannerPosition::bottom);
    open_scene(R"({"name": "holder", "components": [{"type": "BannerHandlerScript", "Bannners_1": ["#h0", "#h1"]}],
      "children": [{"id": "h0", "name": "h0"}, {"id": "h1", "name": "h1"}]})",
               network_banner ? "holder1" : "holder0");
    const std::string now = which({"h0", "h1"});
    if (network_banner)
      EXPECT_EQ(now, "");
    else
      EXPECT_TRUE(now == "h0" || now == "h1") << now;
  }
}
