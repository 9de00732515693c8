#include "promotion/PromoFetch.h"

#include <thread>

#include "engine/base/Application.h"
#include "promotion/NetworkPolicy.h"

namespace game {
namespace {

PromoFetch::Fetcher& injected() {
  static PromoFetch::Fetcher f;
  return f;
}

constexpr engine::net::FetchLimits kLimits{5000, 2048};

void finish(PromoFetch::Job& job, engine::net::FetchResult result) {
  job.result = std::move(result);
  job.done = true;
}

}  // namespace

void PromoFetch::set_fetcher(Fetcher fetcher) { injected() = std::move(fetcher); }

std::string PromoFetch::link_in(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  std::string link(text.substr(first, last - first + 1));
  return engine::net::is_web_url(link) ? link : std::string();
}

std::shared_ptr<PromoFetch::Job> PromoFetch::start(const std::string& url) {
  auto job = std::make_shared<Job>();
  if (const std::string why = NetworkPolicy::refusal(); !why.empty()) {
    job->skipped = true;
    finish(*job, {false, {}, why});
    return job;
  }
  Fetcher fetcher = injected();
  if (!fetcher) {
    if (engine::application::headless()) {
      job->skipped = true;
      finish(*job, {false, {}, "headless runs fetch nothing"});
      return job;
    }
    ++fetches_started;
    // The callback keeps the job alive: a fetch that was given up may still end.
    engine::net::fetch_text_async(url, kLimits, [job](engine::net::FetchResult r) { finish(*job, std::move(r)); });
    return job;
  }
  ++fetches_started;
  // An injected fetcher blocks as the real one would: it gets its own thread.
  std::thread([job, fetcher = std::move(fetcher), url] { finish(*job, fetcher(url)); }).detach();
  return job;
}

}  // namespace game
