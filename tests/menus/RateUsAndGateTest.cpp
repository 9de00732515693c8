/*
 * These tests load small scenes holding one or two menu components and check what those do as they
 * start: whether a release gate opens, a button hides, a caption changes or a country is looked
 * up. The components talk to each other through static flags and stored settings rather than
 * direct references. A case therefore sets those first, then opens its scene, and the order
 * matters because the components read them on load. The date and the network are replaced by test
 * values.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/PrefKeys.h"
#include "engine/base/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/GeoData.h"
#include "menus/can_enable.h"
#include "menus/preloadingscene.h"
#include "menus/rate_us_check.h"
#include "menus/rate_us_panel.h"
#include "menus/read_date.h"
#include "menus/read_date_starter.h"
#include "promotion/PromoWorld.h"

using game::read_date;
using game::read_date_base;
using game::read_date_starter;

namespace {

// A bare object without the enclosing list, so text appended to it must begin with a comma. The
// two addresses differ to show which link a button opened.
const char* kLinks = R"({"name": "links", "components": [{"type": "links",
  "android_app_link": "https://store.example/rate", "android_more_games": "https://store.example/more"}]})";

}  // namespace

// Clears the static flags on both sides of each test, because loading another scene leaves them as
// they are.
class RateUsAndGate : public promo_test::PromoWorld {
 protected:
  void SetUp() override {
    PromoWorld::SetUp();
    reset_gate();
  }
  void TearDown() override {
    PromoWorld::TearDown();
    reset_gate();
  }
  static void reset_gate() {
    read_date::dev_release = read_date_starter::dev_release = false;
    // Drops the substitute date; a test that depends on the day has to set its own after this
    // call.
    read_date_base::today_for_tests.reset();
    game::preloadingscene::ignore_country = false;
    game::rate_us_panel::is_rate_us = false;
    engine::application::clear_quit();
  }
  int scenes_ = 0;
  // Numbers the scenes gate1, gate2 and so on, so each call within a test loads one of its own.
  void open(const std::string& objects) { open_scene(objects, "gate" + std::to_string(++scenes_)); }
  // The links object, then more objects of the same scene.
  void open_with_links(const char* more) {
    std::string objects(kLinks);
    objects.append(more);
    open(objects);
  }
};

// The year outweighs the month and the month the day: 1 April 2026 is too early for 14 March 2027
// although 4 is more than 3. 30 February is no real day, but it compares as one and falls before
// March.
TEST_F(RateUsAndGate, TheGateOpensOnTheReleaseDayInAnAllowedCountry) {
  struct Case {
    std::array<int, 3> today;  // day, month, year (UTC)
    std::string country;
    bool ignore_country, open;
  } cases[] = {
      {{14, 3, 2027}, "", false, true},          // the release day itself
      {{13, 3, 2027}, "", false, false},         // the day before
      {{15, 3, 2027}, "Germany", false, true},   // after
      {{1, 4, 2026}, "", false, false},          // later month, earlier year
      {{30, 2, 2027}, "", false, false},         // later day, earlier month
      {{1, 1, 2028}, "Pakistan", false, false},  // excluded country
      {{1, 1, 2028}, "Pakistan", true, true},    // ... unless the country test is off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.today[0]) + "/" + std::to_string(c.today[1]) + "/" + std::to_string(c.today[2]) +
                 " " + c.country);
    // Has to come before the assignments below, since it clears the country switch and the date.
    reset_gate();
    // An open gate is remembered in this setting, so without the 0 a case that opened it would
    // open the cases after it.
    game::set(game::keys::dev_rel, 0);
    game::set(game::keys::which_country, c.country);
    game::preloadingscene::ignore_country = c.ignore_country;
    read_date_base::today_for_tests = c.today;
    // Both kinds of gate get the same date and must reach the same result, each in its own flag.
    open(R"({"name": "gate", "components": [
      {"type": "read_date", "expected_date": 14, "expected_month": 3, "expected_year": 2027},
      {"type": "read_date_starter", "expected_date": 14, "expected_month": 3, "expected_year": 2027}]})");
    EXPECT_EQ(read_date::dev_release, c.open);
    EXPECT_EQ(read_date_starter::dev_release, c.open);
    EXPECT_EQ(game::get(game::keys::dev_rel), c.open ? 1 : 0);
  }
}

// The stored 1 decides alone: the year 2000 and the excluded country would each keep the gate
// shut.
TEST_F(RateUsAndGate, AnOpenedGateStaysOpenWithoutLookingAtDateOrCountry) {
  game::set(game::keys::dev_rel, 1);
  game::set(game::keys::which_country, "Pakistan");
  read_date_base::today_for_tests = std::array<int, 3>{1, 1, 2000};
  open(R"({"name": "gate", "components": [{"type": "read_date_starter"}]})");
  EXPECT_TRUE(read_date_starter::dev_release);
  EXPECT_FALSE(read_date::dev_release);  // each gate keeps its own flag
}

// The components here give no expected date, so the built-in one applies. 27 May 2016 is one day
// short of it and 28 May opens the gate.
TEST_F(RateUsAndGate, AFirstRunStoresAShutGateAndTheClassDefaultIsMay2016) {
  read_date_base::today_for_tests = std::array<int, 3>{27, 5, 2016};
  open(R"({"name": "gate", "components": [{"type": "read_date_starter"}]})");
  EXPECT_TRUE(game::has(game::keys::dev_rel));
  EXPECT_EQ(game::get(game::keys::dev_rel), 0);
  EXPECT_FALSE(read_date_starter::dev_release);
  // The 0 stored by the first run does not bind later ones; the date is looked at again on each
  // load while the gate is shut.
  read_date_base::today_for_tests = std::array<int, 3>{28, 5, 2016};
  open(R"({"name": "gate", "components": [{"type": "read_date_starter"}]})");
  EXPECT_TRUE(read_date_starter::dev_release);
}

// No answer yet (-1) and yes (1) both offer rating; 0 alone turns the button into the link to more
// games.
TEST_F(RateUsAndGate, TheDualButtonReadsMoreGamesOnlyAfterANo) {
  struct Case {
    int answer;
    const char* caption;
    const char* opens;
  } cases[] = {{-1, "RATE US", "https://store.example/rate"},
               {1, "RATE US", "https://store.example/rate"},
               {0, "MORE GAMES", "https://store.example/more"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each case expects exactly one opened link, so those of the case before must be gone.
    reset();
    game::set(game::keys::yes_no_rate_us, c.answer);
    // The button arrives with a listener already wired to another object, to show that the
    // component takes its place. Had it been kept, the list would hold two.
    open_with_links(R"(, {"name": "dual", "components": [{"type": "Button",
        "on_click": [{"target": "#x", "method": "anything"}]}, {"type": "rate_us_check"}],
      "children": [{"name": "caption", "components": [{"type": "Text"}]}]}, {"id": "x", "name": "x"})");
    EXPECT_EQ(any_named("caption")->get<engine::Text>()->text, c.caption);
    auto* button = any_named("dual")->get<engine::Button>();
    ASSERT_EQ(button->on_click.size(), 1u);  // replaced, not added to
    button->click();
    EXPECT_EQ(opened(), std::vector<std::string>{c.opens});
  }
}

// The flag is_rate_us follows the pop-up: true while it shows, false once a rating closes it. Both
// rating buttons open the same link, but only the menu's one asks the program to quit.
TEST_F(RateUsAndGate, TheMissionPopUpRatesOnceTheMenuPopUpQuitsAfterRating) {
  open_with_links(R"(, {"name": "popup", "components": [{"type": "rate_us_panel"}]})");
  EXPECT_TRUE(game::rate_us_panel::is_rate_us);
  any_named("popup")->send_message("rate_us_ingame_pressed");
  EXPECT_EQ(game::get(game::keys::rate_us_pressed), 1);
  EXPECT_FALSE(shown("popup"));
  EXPECT_FALSE(game::rate_us_panel::is_rate_us);
  EXPECT_FALSE(engine::application::quit_requested());
  // The press before has hidden the pop-up, so it is shown again for the next one.
  any_named("popup")->set_active(true);
  any_named("popup")->send_message("rate_us_pressed");
  EXPECT_TRUE(engine::application::quit_requested());
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://store.example/rate", "https://store.example/rate"}));
  // Without this the last check would see the request left by the menu's button.
  engine::application::clear_quit();
  any_named("popup")->set_active(true);
  any_named("popup")->send_message("close_ingame_pressed");
  EXPECT_FALSE(shown("popup"));
  EXPECT_FALSE(engine::application::quit_requested());
}

// The country outranks the rest: a released build with can_show_without_date set still hides the
// button in the excluded country unless the country test is off. Elsewhere one of three is enough:
// released, shown without a date, or a language button.
TEST_F(RateUsAndGate, GatedButtonsHideBeforeReleaseAndInTheExcludedCountry) {
  struct Case {
    bool released;
    std::string country;
    bool ignore, without_date, language, shown;
  } cases[] = {
      {true, "", false, false, false, true},        {false, "", false, false, false, false},
      {false, "", false, true, false, true},        {false, "", false, false, true, true},
      {true, "Pakistan", false, true, true, false}, {true, "Pakistan", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.released) + c.country + std::to_string(c.without_date) + std::to_string(c.language));
    reset_gate();
    read_date::dev_release = c.released;
    game::preloadingscene::ignore_country = c.ignore;
    game::set(game::keys::which_country, c.country);
    // The flags are written into the scene as JSON words, since a streamed or converted bool would
    // give 0 or 1.
    open(std::string(R"({"name": "b", "components": [{"type": "can_enable", "can_show_without_date": )") +
         (c.without_date ? "true" : "false") + R"(, "is_language_changer_button": )" + (c.language ? "true" : "false") +
         "}]}");
    EXPECT_EQ(shown("b"), c.shown);
  }
}

// "country_name" is preferred and "country" is the fallback, used when the first is absent or not
// a string: 5 gives way to "Peru". Markup, an empty name, a list or broken JSON yield an empty
// string, while accented letters pass through unchanged.
TEST_F(RateUsAndGate, TheCountryIsReadFromTheServicesAnswerByKey) {
  struct Case {
    const char* answer;
    const char* country;
  } cases[] = {
      {R"({"ip": "203.0.113.9", "country_name": "New Zealand", "country": "NZ"})", "New Zealand"},
      {R"({"ip": "1", "country": "Côte d'Ivoire"})", "Côte d'Ivoire"},
      {R"({"country_name": 5, "country": "Peru"})", "Peru"},
      {R"({"country_name": "<script>alert(1)</script>"})", ""},
      {R"({"country_name": ""})", ""},
      {R"(["country_name", "Chile"])", ""},
      {"not json", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::GeoData::country_in(c.answer), c.country) << c.answer;
}

// A failed lookup stores the excluded country, so whatever depends on it stays shut. The next
// scene load asks again, and a real answer replaces that value.
TEST_F(RateUsAndGate, AFailedLookupShutsTheCountryUntilALaterLoadSucceeds) {
  game::set(game::keys::geo_service, "https://geo.example/json/");
  // Held by shared pointers and copied into the fetcher, so they stay alive for a call that is
  // still running when the test function ends.
  auto asked = std::make_shared<std::vector<std::string>>();
  auto answers = std::make_shared<std::vector<engine::net::FetchResult>>(
      std::vector<engine::net::FetchResult>{{false, "", "no network"}, {true, R"({"country_name": "Norway"})", ""}});
  // The fetcher may run on another thread, so the mutex guards both lists.
  auto mutex = std::make_shared<std::mutex>();
  game::PromoFetch::set_fetcher([asked, answers, mutex](const std::string& url) {
    std::lock_guard lock(*mutex);
    asked->push_back(url);
    auto r = answers->front();
    // The last answer is never removed: front() needs an element, and any further call gets Norway
    // again.
    if (answers->size() > 1) answers->erase(answers->begin());
    return r;
  });
  // Runs up to 500 frames with a short sleep between them, to give a background answer time to
  // arrive. It gives up silently, so the check after each wait is what reports a failure.
  auto wait_for = [&](auto done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  open(R"({"name": "geo", "components": [{"type": "GeoData"}]})");
  wait_for([] { return game::get(game::keys::which_country) == "Pakistan"; });
  EXPECT_EQ(game::get(game::keys::which_country), "Pakistan");
  open(R"({"name": "elsewhere"})");  // the lookup survives and looks again
  wait_for([] { return game::get(game::keys::which_country) == "Norway"; });
  EXPECT_EQ(game::get(game::keys::which_country), "Norway");
  open(R"({"name": "again"})");  // no more lookups once allowed
  // Gives an unwanted third lookup the chance to happen before the requests are compared.
  frames(5);
  std::lock_guard lock(*mutex);
  EXPECT_EQ(*asked, (std::vector<std::string>{"https://geo.example/json/", "https://geo.example/json/"}));
  // This object survives scene loads, so it is removed by hand.
  engine::world().destroy(any_named("geo"));
}

// No fetcher is set here. Had a lookup been tried and failed, Norway would have been overwritten
// with the excluded country.
TEST_F(RateUsAndGate, HeadlessRunsLookNothingUpAndKeepTheStoredCountry) {
  game::set(game::keys::which_country, "Norway");
  open(R"({"name": "geo", "components": [{"type": "GeoData"}]})");
  frames(3);
  EXPECT_EQ(game::get(game::keys::which_country), "Norway");
  engine::world().destroy(any_named("geo"));
}
