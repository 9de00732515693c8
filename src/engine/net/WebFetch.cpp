// The browser build's downloads: emscripten's fetch on the browser's own
// fetch, which follows redirects over http and https only.
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

#include "engine/net/HttpFetch.h"

namespace engine::net {
namespace {

// Allocated with new for each download and passed through userData as a raw pointer; finished()
// takes it back into a unique_ptr, which frees it on every path.
struct Request {
  FetchLimits limits;
  std::function<void(FetchResult)> done;
};

// Serves as both onsuccess and onerror, so the status alone decides the outcome: 204 counts as an
// answer, 304 as an error.
void finished(emscripten_fetch_t* fetch) {
  std::unique_ptr<Request> request(static_cast<Request*>(fetch->userData));
  FetchResult out;
  if (fetch->status < 200 || fetch->status >= 300) {
    out.error = fetch->status == 0 ? "no answer (network, time limit or the server's cross-origin rules)"
                                   : "HTTP status " + std::to_string(fetch->status);
  } else if (fetch->numBytes > request->limits.max_bytes) {
    out.error = "answer longer than " + std::to_string(request->limits.max_bytes) + " bytes";
  } else {
    out.ok = true;
    out.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  // The body has to be copied out before this, since closing frees fetch->data along with the
  // fetch.
  emscripten_fetch_close(fetch);
  request->done(std::move(out));
}

}  // namespace

void fetch_text_async(const std::string& url, const FetchLimits& limits, std::function<void(FetchResult)> done) {
  if (!is_web_url(url)) {
    // A refused address is reported before fetch_text_async returns, so `done` may run inside the
    // caller's own call.
    done({false, {}, "not an http or https address"});
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(limits.timeout_ms);
  attr.userData = new Request{limits, std::move(done)};
  attr.onsuccess = finished;
  attr.onerror = finished;
  emscripten_fetch(&attr, url.c_str());
}

}  // namespace engine::net
#endif
