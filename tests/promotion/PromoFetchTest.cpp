/*
 * Runs the promotion promoters against a scripted server and checks when a fetched address becomes
 * links::more_games_link1. A fetch runs on its own thread and its result is taken over in a later
 * frame, so the tests alternate frames with short sleeps until a condition holds. A failed fetch
 * is tried again after a scene load, which is why the promoter object is kept alive across scenes.
 * The tests follow can_fetch_url, the requested addresses and the link itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/PrefKeys.h"
#include "engine/scene/World.h"
#include "promotion/PromoWorld.h"
#include "promotion/remote_more_games.h"
#include "promotion/remote_more_games_global.h"

using engine::net::FetchResult;
using game::links;

namespace {

// Answers every fetch with the next scripted result (the last one repeats)
// and records the addresses asked for. Shared: the fetch runs on a thread.
struct FakeServer {
  // The fetcher holds this lock while it records an address and picks the answer, so one request
  // does both as a single step.
  std::mutex m;
  std::vector<FetchResult> answers;
  std::vector<std::string> asked;
};

// Needs at least one answer, because the fetcher reads the front of the list without checking for
// an empty one.
std::shared_ptr<FakeServer> install(std::vector<FetchResult> answers) {
  auto server = std::make_shared<FakeServer>();
  server->answers = std::move(answers);
  game::PromoFetch::set_fetcher([server](const std::string& url) {
    std::lock_guard lock(server->m);
    server->asked.push_back(url);
    FetchResult r = server->answers.front();
    // The last answer is kept and repeats: from {A, B} three fetches get A, B, B.
    if (server->answers.size() > 1) server->answers.erase(server->answers.begin());
    return r;
  });
  return server;
}

// The account number is an index from zero, so 2 selects the third prefix, the one ending in c_.
// The %s takes the component type, which lets both promoters share this scene.
const char* kScene = R"({"name": "links", "components": [{"type": "links"}]},
  {"name": "promo", "components": [{"type": "%s", "account_name_is": 2,
    "account_prefixes": ["https://p.example/a/a_", "https://p.example/b/b_", "https://p.example/c/c_"]}]})";

std::string scene_with(const char* type) {
  char buf[1024];
  std::snprintf(buf, sizeof buf, kScene, type);
  return buf;
}

}  // namespace

class PromoFetch : public promo_test::PromoWorld {
 protected:
  // Frames (a moment apart: the fetch runs on a thread) until `done` holds.
  template <class F>
  void frames_until(F done) {
    // Gives up after 500 rounds, so a condition that does not come true ends in a failed assertion
    // and not in a hanging test. The condition is checked first, so no frame runs if it already
    // holds.
    for (int i = 0; i < 500 && !done(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The promotion object survives scene changes, as a run's promoter does.
  void keep_alive() { engine::world().survive_scene_change(any_named("promo")); }
  // The scene is empty, so a promoter found afterwards is the one that survived the change.
  void next_scene(int i) {
    write_asset("scenes/other" + std::to_string(i) + ".json", R"({"objects": []})");
    engine::scenes().load("other" + std::to_string(i));
    frames(1);
  }
  static game::remote_more_games* promoter() { return engine::world().find_component<game::remote_more_games>(); }
};

TEST_F(PromoFetch, AValidAnswerBecomesTheSecondMoreGamesLink) {
  // The spaces in front and the line end behind are part of the answer and must be trimmed before
  // the address is used.
  auto server = install({{true, "  https://promo.example/next-game\r\n", ""}});
  // The count is static and runs on over the whole test program, so only the difference says
  // something about this test.
  const int before = game::PromoFetch::fetches_started;
  open_scene(scene_with("remote_more_games"));
  frames_until([] { return links::more_games_link1 == "https://promo.example/next-game"; });
  EXPECT_EQ(links::more_games_link1, "https://promo.example/next-game");
  EXPECT_EQ(game::PromoFetch::fetches_started, before + 1);
  ASSERT_EQ(server->asked.size(), 1u);
  // The page number from 1 to 3 is left open, but the prefix is not: account 2 has to lead to c_.
  EXPECT_THAT(server->asked[0], testing::AnyOf("https://p.example/c/c_1.html", "https://p.example/c/c_2.html",
                                               "https://p.example/c/c_3.html"));
  EXPECT_EQ(promoter()->serverUrl, server->asked[0]);
  EXPECT_FALSE(promoter()->once_in_life);
  EXPECT_FALSE(promoter()->can_fetch_url);
}

TEST_F(PromoFetch, ABadAnswerLeavesTheLinkAndRetriesAfterTheNextSceneLoad) {
  // Covers a failed download, an empty body, schemes other than the web's, two addresses in one
  // answer and a page of markup. An answer counts only if all of it is one web address.
  const std::vector<FetchResult> bad = {
      {false, "", "timed out"},
      {true, "", ""},
      {true, "file:///etc/passwd", ""},
      {true, "javascript:alert(1)", ""},
      {true, "https://a.example/one https://b.example/two", ""},
      {true, "<html>not a link</html>", ""},
  };
  int i = 0;
  for (const FetchResult& answer : bad) {
    SCOPED_TRACE("answer \"" + answer.body + "\" " + answer.error);
    reset();
    // The bad answer serves the first fetch and the good one the retry, so a link that changes
    // proves that a second request was made.
    auto server = install({answer, {true, "https://promo.example/retried", ""}});
    open_scene(scene_with("remote_more_games"), "fetch" + std::to_string(i));
    keep_alive();
    frames_until([] { return promoter()->can_fetch_url; });
    EXPECT_TRUE(promoter()->can_fetch_url);
    EXPECT_EQ(links::more_games_link1, game::PromoSettings::kCatalogue);  // the links' own value
    next_scene(i++);
    frames_until([] { return !promoter()->can_fetch_url; });
    EXPECT_EQ(server->asked.size(), 2u);
    EXPECT_EQ(links::more_games_link1, "https://promo.example/retried");
    // A success ends the retries.
    next_scene(100 + i);
    // Time for a further fetch to start if the success had not ended the retries. The count of
    // requests has to stay at 2.
    frames(3);
    EXPECT_EQ(server->asked.size(), 2u);
    // The promoter survives scene changes, so it has to be removed by hand. Otherwise the next
    // case could find this one in place of its own.
    engine::world().destroy(any_named("promo"));
    frames(1);
  }
}

TEST_F(PromoFetch, TheGlobalPromoterFetchesAfterEveryLoadAndIgnoresErrors) {
  auto server = install({{false, "", "refused"}, {true, "https://promo.example/g2", ""}});
  open_scene(scene_with("remote_more_games_global"));
  keep_alive();
  // Reads the count under the server's lock, because the fetch thread may be adding an address at
  // the same moment.
  auto asked = [server] {
    std::lock_guard lock(server->m);
    return server->asked.size();
  };
  frames_until([&] { return asked() == 1; });
  // The request is counted before its answer is handled, so a few more frames pass before the link
  // is checked.
  frames(5);
  EXPECT_EQ(links::more_games_link1, game::PromoSettings::kCatalogue);
  for (int i = 0; i < 2; ++i) {
    next_scene(i);
    // The opening scene made the first request, so the loads bring the total to 2 and then 3. A
    // promoter that stopped after its first success would stay at 2.
    frames_until([&] { return asked() == static_cast<std::size_t>(i) + 2; });
    frames_until([&] { return links::more_games_link1 == "https://promo.example/g2"; });
  }
  EXPECT_EQ(asked(), 3u);
  EXPECT_EQ(links::more_games_link1, "https://promo.example/g2");
}

TEST_F(PromoFetch, HeadlessRunsWithoutAFetcherTouchNoNetwork) {
  const int before = game::PromoFetch::fetches_started;
  open_scene(scene_with("remote_more_games"));
  frames(3);
  EXPECT_EQ(game::PromoFetch::fetches_started, before);
  // Without a fetcher nothing starts, and the flag stays set, so the promoter still counts as
  // waiting for a fetch.
  EXPECT_TRUE(promoter()->can_fetch_url);
  EXPECT_EQ(links::more_games_link1, game::PromoSettings::kCatalogue);
}

TEST_F(PromoFetch, AnAccountWithoutAPrefixFetchesNothing) {
  auto server = install({{true, "https://promo.example/x", ""}});
  // Account 7 lies beyond the single prefix given, so there is no address to build and the server
  // must not be asked.
  open_scene(R"({"name": "promo", "components": [{"type": "remote_more_games", "account_name_is": 7,
    "account_prefixes": ["https://p.example/a/a_"]}]})");
  frames(3);
  EXPECT_TRUE(server->asked.empty());
  EXPECT_TRUE(promoter()->can_fetch_url);
}

TEST_F(PromoFetch, TheBuiltInAccountsFollowTheServerSetting) {
  // The setting is stored before the promoter is constructed, since the list of prefixes is
  // already complete in the new object.
  game::set(game::keys::promo_server, "https://stored.example");
  game::remote_more_games r;
  ASSERT_EQ(r.account_prefixes.size(), 15u);
  EXPECT_EQ(r.account_prefixes[0], "https://stored.example/acc1/acc1_");
  // Names count from 1 and the list from 0, so index 14 holds acc15.
  EXPECT_EQ(r.account_prefixes[14], "https://stored.example/acc15/acc15_");
  EXPECT_EQ(game::remote_more_games_global().account_prefixes.size(), 25u);
}

TEST_F(PromoFetch, ALaterFetchGivesUpTheRunningOneWhoseAnswerIsIgnored) {
  // The first download waits until released; the second answers at once.
  auto gate = std::make_shared<std::promise<void>>();
  // A shared future can be copied, which the fetcher needs because it is stored as a copyable
  // function object.
  std::shared_future<void> released = gate->get_future().share();
  auto calls = std::make_shared<std::atomic<int>>(0);
  game::PromoFetch::set_fetcher([released, calls](const std::string&) {
    // The first call sees 0 and waits at the gate. The increment is atomic because the second call
    // comes from another thread while the first is still blocked.
    if ((*calls)++ == 0) {
      released.wait();
      return FetchResult{true, "https://promo.example/stale", ""};
    }
    return FetchResult{true, "https://promo.example/fresh", ""};
  });
  open_scene(scene_with("remote_more_games"));
  // The first download must have reached the gate before the second starts, or the two could swap
  // their answers.
  frames_until([&] { return calls->load() == 1; });
  promoter()->fetch_new_url();
  frames_until([] { return links::more_games_link1 == "https://promo.example/fresh"; });
  // Opened once the fresh link is in place, so the stale answer arrives last and would overwrite
  // it if it were still accepted.
  gate->set_value();
  frames(5);
  // Gives the released thread time to finish. The frames after it are where a late answer would be
  // taken over.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  frames(5);
  EXPECT_EQ(calls->load(), 2);
  EXPECT_EQ(links::more_games_link1, "https://promo.example/fresh");
}
