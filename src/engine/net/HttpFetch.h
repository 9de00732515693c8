#pragma once
// A small text download over http or https (libcurl; the browser's fetch in
// the browser build): bounded in time and size, no other protocol even
// through a redirect. The answer is data only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine::net {

struct FetchLimits {
  long timeout_ms = 5000;        // the whole transfer, connection included
  std::size_t max_bytes = 4096;  // a longer answer is an error
};

struct FetchResult {
  bool ok = false;
  std::string body;
  std::string error;  // why it failed; empty when ok
};

// Whether `url` is an absolute http or https address with a host, as
// libcurl reads it, and nothing that could make it open another site or
// break out where it is written: no user info ("a.example@b.example"), no
// spaces, control bytes, quotes, angle brackets or backslashes, and bytes
// above 0x7f only as valid UTF-8.
bool is_web_url(std::string_view url);

#ifndef __EMSCRIPTEN__
// Blocks for at most the limit's time; call it off the frame thread.
FetchResult fetch_text(const std::string& url, const FetchLimits& limits = {});
#endif

// Starts the download and returns at once; `done` gets the answer later: on
// a worker thread on the desktop, from the browser's event loop (on the
// frame thread, between frames) in the browser build.
void fetch_text_async(const std::string& url, const FetchLimits& limits, std::function<void(FetchResult)> done);

}  // namespace engine::net
