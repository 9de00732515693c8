/*
 * Checks how the links component picks the store addresses for a platform and device, and what
 * happens when a message opens one. The chosen addresses sit in static members of links, which
 * outlive a scene and can be overwritten from outside; the fetched-link and web-link tests rely on
 * that. Share reads the rate-us address from there to build its mail. The more_games panel
 * rotation is tested here too, but does not depend on the links.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "engine/scene/World.h"
#include "promotion/PromoSettings.h"
#include "promotion/PromoWorld.h"
#include "promotion/Share.h"

using game::links;

namespace {

// The %s takes the platform name. The two iOS values are bare ids that get joined to kIosStore, so
// "111" ends up as the store address followed by 111.
const char* kLinks = R"({"name": "links", "components": [{"type": "links", "plate_form": "%s",
  "android_app_link": "https://store.example/farshot", "android_more_games": "https://store.example/maker",
  "ios_rate_app": "111", "ios_more_app": "222",
  "amazon_app_link": "https://amazon.example/other", "amazon_more_games": "https://amazon.example/all"}]})";

std::string links_object(const std::string& plate_form) {
  // The filled template has to fit into 1024 bytes, since snprintf cuts off the rest and the scene
  // would no longer parse. A literal percent sign in the template would have to be doubled.
  char buf[1024];
  std::snprintf(buf, sizeof buf, kLinks, plate_form.c_str());
  return buf;
}

}  // namespace

class Links : public promo_test::PromoWorld {};

TEST_F(Links, ChoosesTheStoreOfThePlatformAndDevice) {
  const std::string ios = game::PromoSettings::kIosStore;
  struct Case {
    game::device_os device;
    std::string plate_form, rate, more, more1;
  } cases[] = {
      {game::device_os::desktop, "android", "https://store.example/farshot", "https://store.example/maker",
       "https://store.example/maker"},
      {game::device_os::android, "android", "https://store.example/farshot", "https://store.example/maker",
       "https://store.example/maker"},
      // The second more-games link keeps its start value for the Amazon store.
      {game::device_os::desktop, "amazon", "https://amazon.example/other", "https://amazon.example/all",
       game::PromoSettings::kCatalogue},
      // iOS: the iOS store pages, whatever the store family.
      {game::device_os::ios, "android", ios + "111", ios + "222", ios + "222"},
      {game::device_os::ios, "amazon", ios + "111", ios + "222", ios + "222"},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plate_form + " on device " + std::to_string(static_cast<int>(c.device)));
    // The links are static, so a case could inherit them from the one before. The Amazon case
    // would show it: it expects kCatalogue right after a case that set the maker's address.
    reset();
    // The device comes before the scene, because the component makes its choice while the scene
    // opens.
    game::Device::current = c.device;
    open_scene(links_object(c.plate_form), "links" + std::to_string(i++));
    EXPECT_EQ(links::rate_us_link, c.rate);
    EXPECT_EQ(links::more_games_link, c.more);
    EXPECT_EQ(links::more_games_link1, c.more1);
    EXPECT_EQ(links::privacy_link, game::PromoSettings::kPrivacy);
  }
}

TEST_F(Links, StartKeepsAFetchedPromotionalLink) {
  // The scene is written and loaded by hand to get a moment between creation and start, in which
  // the fetched link can be put in place.
  write_asset("scenes/promo.json", "{\"objects\": [" + links_object("android") + "]}");
  engine::scenes().load("promo");  // created (awake), not yet started
  links::more_games_link1 = "https://promo.example/fetched";
  frames(1);
  EXPECT_EQ(links::more_games_link1, "https://promo.example/fetched");
  // The rate-us link still comes from the scene, so the component did its work and spared just the
  // fetched address.
  EXPECT_EQ(links::rate_us_link, "https://store.example/farshot");
}

TEST_F(Links, TheMessagesOfTheMenuAndHudOpenTheirLinks) {
  // A stored privacy address replaces the built-in kPrivacy. It is set before the scene opens so
  // that the component can find it there.
  game::set(game::keys::promo_privacy, "https://privacy.example/stored");
  open_scene(links_object("android"));
  engine::Object* o = any_named("links");
  for (const char* m : {"open_rate_us_link", "open_more_games_link", "open_more_games_link1", "open_privacy_link"})
    o->send_message(m);
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://store.example/farshot", "https://store.example/maker",
                                                "https://store.example/maker", "https://privacy.example/stored"}));
}

TEST_F(Links, OpensNothingButWebLinks) {
  open_scene(links_object("android"));
  for (const char* bad :
       {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "https://a.example/x y",
        "https://a.example/\n--new-window", "mailto:x@example.com", "smb://host/share", "https:///path"}) {
    // Writing the static member directly skips the choice of store, so the address reaches the
    // opening step exactly as listed. The list covers other schemes, missing hosts, spaces, line
    // breaks and text that looks like an option.
    links::rate_us_link = bad;
    any_named("links")->send_message("open_rate_us_link");
  }
  EXPECT_TRUE(opened().empty());
  // The scheme is compared without regard to case, and the address is passed on unchanged, not put
  // into small letters.
  links::rate_us_link = "HTTPS://Store.Example/ok?id=1";
  any_named("links")->send_message("open_rate_us_link");
  EXPECT_EQ(opened(), std::vector<std::string>{"HTTPS://Store.Example/ok?id=1"});
}

TEST_F(Links, ShareMailsTheChallengeWithTheRateUsLink) {
  // Both objects share one scene because the mail text needs the rate-us link that the links
  // component has set.
  open_scene(links_object("android") + R"(, {"name": "share", "components": [{"type": "Share"}]})");
  EXPECT_EQ(log.count_text("sharePluginClass is null"), 1);  // headless: no clipboard
  any_named("share")->send_message("share_game");
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_EQ(opened()[0],
            "mailto:?subject=Real%20awesome%20game&body=Try%20this%20game%20as%20a%20challenge%20https%3A%2F%2Fstore."
            "example%2Ffarshot");
  EXPECT_EQ(log.count_text("share call start"), 1);
  EXPECT_EQ(log.count_text("share call end"), 1);
  // Every scene has a share; the next one says it no more at info.
  open_scene(R"({"name": "share", "components": [{"type": "Share"}]})", "another");
  EXPECT_EQ(log.count(engine::log::Level::info, "sharePluginClass is null"), 1);
}

TEST_F(Links, ShareEncodesEveryCharacterThatCouldEndTheMailLink) {
  // After encoding, the only "?" and "&" left are the mail link's own. The "&" in the subject
  // turns into %26 and the line break into %0A, so neither can start a new field.
  const std::string link = engine::LinkOpener::mail_link("a&b=c", "x?y#z\n%\"'<>; $(rm)");
  EXPECT_EQ(link, "mailto:?subject=a%26b%3Dc&body=x%3Fy%23z%0A%25%22%27%3C%3E%3B%20%24%28rm%29");
}

TEST_F(Links, ShareDoesNothingOnIos) {
  game::Device::current = game::device_os::ios;
  open_scene(links_object("android") + R"(, {"name": "share", "components": [{"type": "Share"}]})");
  any_named("share")->send_message("share_game");
  EXPECT_TRUE(opened().empty());
  // The missing start message shows that the call returns before any sharing begins, not merely
  // that the mail failed to open.
  EXPECT_EQ(log.count_text("share call start"), 0);
}

TEST_F(Links, MoreGamesShowsTheNextPanelAtEachOpening) {
  // The panel starts inactive, so the first activation in the loop counts as the first opening.
  open_scene(R"({"id": "mg", "name": "more", "active": false,
    "components": [{"type": "more_games", "games_panels": ["#p0", "#p1", "#p2"]}],
    "children": [{"id": "p0", "name": "p0"}, {"id": "p1", "name": "p1"}, {"id": "p2", "name": "p2"}]})");
  engine::Object* panel = any_named("more");
  std::vector<std::string> seen;
  for (int opening = 0; opening < 4; ++opening) {
    panel->set_active(true);
    frames(1);
    std::string now;
    for (const char* p : {"p0", "p1", "p2"})
      if (shown(p)) now += p;
    seen.push_back(now);
    panel->set_active(false);
    frames(1);
  }
  // The position survives closing the panel, and with three panels the fourth opening wraps around
  // to p0.
  EXPECT_EQ(seen, (std::vector<std::string>{"p0", "p1", "p2", "p0"}));
}
