#pragma once
// One small download (a promotional link, the country lookup) on a worker
// thread so the frame never waits. Nothing is fetched while the network
// policy refuses (no consent answer yet, network use turned off), nor in a
// headless run unless a test gave a fetcher: the job is then done at once
// and marked skipped.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpFetch.h"

namespace game {

class PromoFetch {
 public:
  using Fetcher = std::function<engine::net::FetchResult(const std::string& url)>;

  struct Job {
    std::atomic<bool> done{false};
    engine::net::FetchResult result;  // read only once done
    bool skipped = false;             // nothing was fetched (refused, or a headless run)
  };

  static std::shared_ptr<Job> start(const std::string& url);
  // The trimmed link when `text` is one web link, else empty.
  static std::string link_in(std::string_view text);

  static void set_fetcher(Fetcher fetcher);  // null: libcurl, or nothing headless
  static inline int fetches_started = 0;
};

}  // namespace game
