/*
 * Finds the player's country in two coroutine steps and keeps it in the preferences. awake starts
 * a wait for the consent answer, which goes on to look_up unless a fresh answer is stored; look_up
 * starts the web request and a second coroutine that waits for the job and stores the outcome.
 * Both share routine_, the handle of the wait in progress. The first clears it before calling
 * look_up, which would otherwise stop its own caller.
 */
#include "menus/GeoData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>

#include "core/PrefKeys.h"
#include "engine/base/Log.h"
#include "engine/net/HttpFetch.h"
#include "engine/platform/AdService.h"
#include "engine/scene/World.h"
#include "menus/read_date_base.h"

namespace game {

FARSHOT_REGISTER(GeoData) { c.handler<&Self::look_up>("look_up"); }

namespace {
long long now_seconds() {
  return GeoData::clock_override ? GeoData::clock_override : static_cast<long long>(std::time(nullptr));
}
}  // namespace

void GeoData::awake() {
  engine::world().survive_scene_change(&object());
  scene_loaded_ = engine::world().subscribe_scene_loaded([this] {
    if (get(keys::which_country) == read_date_base::kExcludedCountry && !answer_is_fresh()) look_up();
  });
  routine_ = start_routine(WaitForConsent());
}

// The stored time must be a whole number: "1700000000" parses, while "17x" stops early and an
// empty text has no digits, so both count as stale. An age of 86,399 seconds is fresh, 86,400 is
// not.
bool GeoData::answer_is_fresh() {
  const std::string at = get(keys::country_checked_at);
  long long checked = 0;
  const auto [end, ec] = std::from_chars(at.data(), at.data() + at.size(), checked);
  if (ec != std::errc() || end != at.data() + at.size() || at.empty()) return false;
  const long long age = now_seconds() - checked;
  return age >= 0 && age < kAnswerKeptSeconds;  // a clock set back makes the answer stale
}

engine::Routine GeoData::WaitForConsent() {
  auto answered = [] { return engine::ads::consent_answered(); };  // named: see engine::wait_until
  co_await engine::wait_until(answered);
  routine_ = 0;
  if (!answer_is_fresh()) look_up();
}

void GeoData::on_destroy() {
  if (scene_loaded_) engine::world().unsubscribe_scene_loaded(scene_loaded_);
  scene_loaded_ = 0;
}

void GeoData::look_up() {
  if (routine_) stop_routine(routine_);
  std::string service = get(keys::geo_service);
  if (service.empty()) service = kDefaultService;
  if (!engine::net::is_web_url(service)) {
    engine::log::warning("country lookup: the service setting is not a web address");
    return;
  }
  routine_ = start_routine(WaitForRequest(PromoFetch::start(service)));
}

std::string GeoData::country_in(std::string_view answer) {
  // With exceptions off, malformed JSON comes back as a discarded value, which is not an object,
  // so it ends as an empty name.
  const auto doc = nlohmann::json::parse(answer, nullptr, false);
  if (!doc.is_object()) return {};
  for (const char* key : {"country_name", "country"}) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) continue;
    std::string name = it->get<std::string>();
    // A name, not markup or a sentence: it is stored and compared, never shown raw.
    const bool sane = !name.empty() && name.size() <= 60 && std::all_of(name.begin(), name.end(), [](char c) {
      // isalpha is undefined for negative values, hence the cast. Bytes from 0x80 up pass so that
      // UTF-8 letters outside ASCII are accepted; the limit of 60 counts bytes, not letters.
      const auto u = static_cast<unsigned char>(c);
      return std::isalpha(u) || c == ' ' || c == '-' || c == '.' || c == '\'' || c == '(' || c == ')' || u >= 0x80;
    });
    if (sane) return name;
  }
  return {};
}

engine::Routine GeoData::WaitForRequest(std::shared_ptr<PromoFetch::Job> job) {
  auto done = [job] { return job->done.load(); };  // named: see engine::wait_until
  co_await engine::wait_until(done);
  routine_ = 0;
  if (job->skipped) co_return;  // refused or headless: nothing was asked
  if (!job->result.ok) {
    // Shut until a later lookup succeeds.
    set(keys::which_country, read_date_base::kExcludedCountry);
    engine::log::info("country lookup failed: " + job->result.error);
    co_return;
  }
  const std::string country = country_in(job->result.body);
  // An answer without a usable name leaves the stored country and its time alone, so a stale one
  // stays stale.
  if (country.empty()) co_return;
  set(keys::which_country, country);
  set(keys::country_checked_at, std::to_string(now_seconds()));
}

}  // namespace game
