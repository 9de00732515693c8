/*
 * Turns an account index into an address prefix, downloads one of that account's three pages and
 * publishes the link found in it. start picks the prefix; fetch_new_url builds the address;
 * MoreApps checks it and starts WaitForRequest, which reports the outcome to the derived class
 * through fetched. routine_ holds the current wait, 0 when there is none.
 */
#include "promotion/remote_more_games_base.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/HttpFetch.h"
#include "engine/scene/World.h"
#include "promotion/Device.h"
#include "promotion/links.h"

namespace game {

FARSHOT_REGISTER(remote_more_games_base) {
  c.field<&Self::serverUrl>("serverUrl");
  c.field<&Self::account_string>("account_string");
  c.field<&Self::account_prefixes>("account_prefixes");
  c.handler<&Self::fetch_new_url>("fetch_new_url");
}

// With server "S", stem "acc" and count 15 the list runs from "S/acc1/acc1_" to "S/acc15/acc15_",
// so index 0 belongs to account 1.
std::vector<std::string> remote_more_games_base::prefixes(const std::string& server, const char* code_stem, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) {
    const std::string code = code_stem + std::to_string(i);
    out.push_back(server);
    out.back().append("/").append(code).append("/").append(code).append("_");
  }
  return out;
}

void remote_more_games_base::on_enable() {
  if (scene_loaded_) return;
  // The load that created it comes before start, which fetches anyway.
  scene_loaded_ = engine::world().subscribe_scene_loaded([this] {
    if (started_) OnLevelFinishedLoading();
  });
}

void remote_more_games_base::on_disable() {
  if (!scene_loaded_) return;
  // The callback captures this, so it must be gone before the component is; on_destroy comes
  // through here for that reason.
  engine::world().unsubscribe_scene_loaded(scene_loaded_);
  scene_loaded_ = 0;
}

void remote_more_games_base::on_destroy() {
  on_disable();
  if (routine_) stop_routine(routine_);
  routine_ = 0;
}

void remote_more_games_base::start() {
  started_ = true;
  choose_account();
  fetch_new_url();
}

void remote_more_games_base::choose_account() {
  const int i = account_index();
  if (i >= 0 && i < static_cast<int>(account_prefixes.size())) {
    account_string = account_prefixes[static_cast<std::size_t>(i)];
  } else {
    account_string.clear();
    engine::log::warning(object().name() + ": no address prefix for account " + std::to_string(i));
  }
}

void remote_more_games_base::fetch_new_url() {
  if (!Device::android_like()) return;
  const int n = engine::random().range(1, 3);
  serverUrl = account_string + std::to_string(n) + ".html";
  // Runs before MoreApps checks the address, so a refused address counts as a fetch too.
  note_fetch();
  // The given-up download may still finish; its answer is then ignored.
  if (routine_) stop_routine(routine_);
  routine_ = 0;
  MoreApps();
}

void remote_more_games_base::MoreApps() {
  if (!engine::net::is_web_url(serverUrl)) {
    engine::log::warning(object().name() + ": not fetching \"" + serverUrl + "\", not a web address");
    fetched(false);
    return;
  }
  routine_ = start_routine(WaitForRequest(PromoFetch::start(serverUrl)));
}

engine::Routine remote_more_games_base::WaitForRequest(std::shared_ptr<PromoFetch::Job> job) {
  // The copied pointer keeps the job alive for as long as the wait needs it.
  auto done = [job] { return job->done.load(); };  // named: see engine::wait_until
  co_await engine::wait_until(done);
  // Cleared before fetched is called, so a later fetch does not try to stop a routine that has
  // already had its answer.
  routine_ = 0;
  // The answer must be a single web link; anything else counts as a failure.
  const std::string link = job->result.ok ? PromoFetch::link_in(job->result.body) : std::string();
  if (!link.empty()) {
    links::more_games_link1 = link;
    engine::log::info("promotional link: " + link);
  } else {
    engine::log::info("promotional fetch failed: " +
                      (job->result.ok ? std::string("the answer is not one web link") : job->result.error));
  }
  fetched(!link.empty());
}

}  // namespace game
