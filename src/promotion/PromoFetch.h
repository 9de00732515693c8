#pragma once
// One download of a promotional link, on a worker thread so the frame never
// waits. The answer must be a single http or https link; anything else is
// an error. Headless runs fetch nothing unless a test gave a fetcher.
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
    std::string link;                 // the validated link when result.ok
  };

  // The job is done at once (with an error) when nothing may be fetched.
  static std::shared_ptr<Job> start(const std::string& url);
  // The trimmed link when `text` is one web link, else empty.
  static std::string link_in(std::string_view text);

  static void set_fetcher(Fetcher fetcher);  // null: libcurl, or nothing headless
  static inline int fetches_started = 0;
};

}  // namespace game
