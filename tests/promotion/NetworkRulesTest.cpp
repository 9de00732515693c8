// When the game may use the network, how long the country answer is kept,
// what the player hears about a link that does not open, and how often an
// interstitial may show.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "core/PrefKeys.h"
#include "engine/platform/AdService.h"
#include "engine/ui/Text.h"
#include "menus/GeoData.h"
#include "menus/ShownTexts.h"
#include "promotion/NetworkPolicy.h"
#include "promotion/PromoWorld.h"
#include "promotion/interstitial_caps.h"

using engine::net::FetchResult;

namespace {
// Tests run against this fixed time in seconds, so the age of a stored answer is exact and does
// not depend on the real clock.
constexpr long long kNow = 1'750'000'000;  // a moment in 2025
constexpr long long kHour = 3600;
}  // namespace

class NetworkRules : public promo_test::PromoWorld {
 protected:
  // Unlike the other promotion tests, the consent question starts unanswered.
  void SetUp() override {
    // Calls GameWorld directly and leaves out the set-up of PromoWorld, so reset() has to be
    // called here by hand. TearDown still goes through PromoWorld.
    GameWorld::SetUp();
    reset();
    game::GeoData::clock_override = kNow;
    game::set(game::keys::geo_service, "https://geo.example/json/");
  }
  void TearDown() override {
    // The object goes before the clock override is taken back, so no country lookup of this test
    // meets the changed time.
    if (engine::Object* geo = any_named("geo")) engine::world().destroy(geo);
    game::GeoData::clock_override = 0;
    PromoWorld::TearDown();
  }
  // Every fetch answers Norway; returns the count of addresses asked for.
  std::shared_ptr<int> count_fetches() {
    // The counter and its lock are shared with the fetcher, which runs on another thread and may
    // still hold them after the test function has returned.
    auto asked = std::make_shared<int>(0);
    auto m = std::make_shared<std::mutex>();
    game::PromoFetch::set_fetcher([asked, m](const std::string&) {
      std::lock_guard lock(*m);
      ++*asked;
      return FetchResult{true, R"({"country_name": "Norway"})", ""};
    });
    return asked;
  }
  // Twenty rounds with 2 ms of sleep give a fetch thread at least 40 ms of real time, while the
  // frames let the game pick up the result. Frames alone could be over before the thread has run.
  void settle() {
    for (int i = 0; i < 20; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Numbers the scenes net1, net2 and so on, so that each call to open within a test loads a file
  // of its own.
  int scenes_ = 0;
  void open(const std::string& objects) { open_scene(objects, "net" + std::to_string(++scenes_)); }
};

TEST_F(NetworkRules, NothingIsFetchedBeforeTheConsentAnswerOrWhileTheNetworkIsOff) {
  struct Case {
    const char* what;
    bool answered, off;
    bool fetched;
  } cases[] = {
      {"no answer yet", false, false, false},
      {"network off", true, true, false},
      {"answered, network on", true, false, true},
  };
  for (const Case& c : cases) {  // in order: the answer, once given, stays
    SCOPED_TRACE(c.what);
    if (c.answered && !engine::ads::consent_answered()) engine::ads::set_consent(true);
    game::NetworkPolicy::set_network_off(c.off);
    // A new counter for each case, so the expected value is simply 0 or 1.
    auto asked = count_fetches();
    auto job = game::PromoFetch::start("https://promo.example/a_1.html");
    settle();
    // A skipped job is marked done as well, so waiting for done ends in every case. The skipped
    // flag tells the two outcomes apart.
    ASSERT_TRUE(job->done.load());
    EXPECT_EQ(job->skipped, !c.fetched);
    EXPECT_EQ(*asked, c.fetched ? 1 : 0);
  }
}

TEST_F(NetworkRules, TheCountryIsAskedOnlyOnceTheConsentQuestionIsAnswered) {
  auto asked = count_fetches();
  open(R"({"name": "geo", "components": [{"type": "GeoData"}]})");
  settle();
  EXPECT_EQ(*asked, 0);
  // The lookup starts from the object that is already waiting; no scene is loaded again after the
  // answer.
  engine::ads::set_consent(false);  // either answer lets the lookup go
  settle();
  EXPECT_EQ(*asked, 1);
  EXPECT_EQ(game::get(game::keys::which_country), "Norway");
  // The time of the answer is stored as decimal text, the same form the next test writes to make
  // an answer look old.
  EXPECT_EQ(game::get(game::keys::country_checked_at), std::to_string(kNow));
}

TEST_F(NetworkRules, TheCountryAnswerIsKeptForADay) {
  // The limit is 24 * 3600 = 86400 s. An age of 86399 s keeps the answer and 86400 s asks again. A
  // time in the future or unreadable text counts as no valid check, so neither can block the
  // lookup for good.
  struct Case {
    const char* what;
    std::string checked_at;
    bool asks;
  } cases[] = {
      {"never asked", "", true},
      {"an hour ago", std::to_string(kNow - kHour), false},
      {"just under a day ago", std::to_string(kNow - 24 * kHour + 1), false},
      {"a day ago", std::to_string(kNow - 24 * kHour), true},
      {"in the future (the clock went back)", std::to_string(kNow + kHour), true},
      {"not a number", "yesterday", true},
  };
  engine::ads::set_consent(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's object is removed and given time to finish before the new values are
    // stored, so a late lookup of its own cannot count here.
    if (engine::Object* geo = any_named("geo")) engine::world().destroy(geo);
    settle();
    game::set(game::keys::which_country, "Pakistan");  // the country that keeps asking after scene loads
    game::set(game::keys::country_checked_at, c.checked_at);
    auto asked = count_fetches();
    open(R"({"name": "geo", "components": [{"type": "GeoData"}]})");
    settle();
    // A second scene load must not add a lookup: a fresh answer stays at 0, and a stale one stays
    // at the single fetch that brought "Norway".
    open(R"({"name": "elsewhere"})");
    settle();
    EXPECT_EQ(*asked, c.asks ? 1 : 0);
  }
}

TEST_F(NetworkRules, ALinkThatCannotOpenTellsThePlayerWhy) {
  struct Case {
    const char* what;
    bool browser, off;
    const char* notice;  // empty: none
  } cases[] = {
      {"opened", true, false, ""},
      {"no browser", false, false, game::shown_texts::kLinkFailed},
      {"network off", true, true, game::shown_texts::kLinkOffline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    bool browser = c.browser;
    // The launcher's return value says whether a browser took the address. It is installed after
    // reset() so that it replaces whatever the reset left in place.
    engine::LinkOpener::set_launcher([browser](const std::string&) { return browser; });
    game::NetworkPolicy::set_network_off(c.off);
    open(R"({"name": "links", "components": [{"type": "links"}]},
      {"name": "notice", "components": [{"type": "link_notice", "panel": "#panel", "message": "#message"}]},
      {"id": "panel", "name": "panel", "children": [{"id": "message", "name": "message",
        "components": [{"type": "Text"}]}]})");
    EXPECT_FALSE(shown("panel"));
    any_named("links")->send_message("open_rate_us_link");
    frames(1);
    // An address counts as opened even if no browser takes it. With the network off it does not
    // get as far as the launcher.
    EXPECT_EQ(opened().size(), c.off ? 0u : 1u);
    EXPECT_EQ(shown("panel"), *c.notice != '\0');
    if (*c.notice) {
      EXPECT_EQ(any_named("message")->get<engine::Text>()->text, c.notice);
    }
    frames(300, 1.f / 60);  // 5 s: the notice has gone
    EXPECT_FALSE(shown("panel"));
  }
}

TEST_F(NetworkRules, InterstitialsKeepToTheirCaps) {
  using game::ad_place;
  // The caps allow one interstitial per three missions. Two missions are too few at a start, while
  // the pause and the failure panel refuse even at ten, so there the place decides and not the
  // count.
  struct Case {
    const char* what;
    ad_place place;
    int missions;
    bool shown;
  } cases[] = {
      {"start, enough missions", ad_place::mission_start, 3, true},
      {"start, too soon", ad_place::mission_start, 2, false},
      {"won, enough missions", ad_place::mission_won, 5, true},
      {"pause: during play", ad_place::pause, 10, false},
      {"failure panel", ad_place::mission_lost, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ads::reset();
    open(R"({"name": "caps", "components": [{"type": "interstitial_caps", "missions_between": 3}]},
      {"name": "house", "components": [{"type": "Custom_Interstitial", "Ads": ["#ad"]}],
       "children": [{"id": "ad", "name": "ad"}]})");
    // Stored after the scene is open and just before the request, so the request sees exactly this
    // count.
    game::set(game::keys::missions_since_interstitial, c.missions);
    EXPECT_EQ(game::interstitial_caps::request(c.place), c.shown);
    EXPECT_EQ(shown("ad"), c.shown);  // the house interstitial stands in for a network one
    // Showing sets the count back to 0. A refusal leaves it as it was, so a refused request does
    // not cost the player's progress towards the next one.
    EXPECT_EQ(game::get(game::keys::missions_since_interstitial), c.shown ? 0 : c.missions);
  }
  // One per three missions: after one shows, the next two missions see none.
  game::set(game::keys::missions_since_interstitial, 0);
  std::vector<bool> seen;
  // Uses the limit of 3 from the last scene opened above. The count goes 1, 2, 3, shows and
  // returns to 0, then repeats, so the third and sixth missions get one.
  for (int mission = 0; mission < 6; ++mission) {
    game::interstitial_caps::mission_ended();
    seen.push_back(game::interstitial_caps::request(ad_place::mission_won));
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false, true}));
}
