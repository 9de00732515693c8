#include "engine/net/HttpFetch.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>

#ifndef __EMSCRIPTEN__  // the browser build fetches through the browser (WebFetch.cpp)
#include <curl/curl.h>

#include <mutex>
#include <thread>
#endif

namespace engine::net {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;
#ifndef __EMSCRIPTEN__
// An answer of a line of text needs a few headers, not pages of them.
constexpr std::size_t kMaxHeaderBytes = std::size_t{64} * 1024;
#endif

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// No spaces or control bytes, nor the quotes, angle brackets and backslash
// that end or bend a link where it is written into a page or a command.
bool plain_bytes(std::string_view url) {
  return std::none_of(url.begin(), url.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7f || ch == '"' || ch == '\'' || ch == '<' || ch == '>' || ch == '\\';
  });
}

// Bytes of 0x80 and above only as whole, shortest-form UTF-8 characters.
bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xc2 && c <= 0xdf) {
      extra = 1, cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      extra = 2, cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= s.size()) return false;  // cut short
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3f);
    }
    const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += extra + 1;
  }
  return true;
}

#ifndef __EMSCRIPTEN__
struct Sink {
  std::string body;
  std::size_t max = 0;
  bool too_long = false;
  std::size_t header_bytes = 0;
  bool headers_done = false;  // the blank line after the last header came
  bool headers_too_long = false;
};

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) sink->headers_done = false;  // a redirect's next answer
  if (line == "\r\n" || line == "\n") sink->headers_done = true;
  sink->header_bytes += line.size();
  if (sink->header_bytes > kMaxHeaderBytes) {
    sink->headers_too_long = true;
    return 0;  // aborts the transfer
  }
  return line.size();
}

std::size_t on_data(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
  if (sink->body.size() + n > sink->max) {
    sink->too_long = true;
    return 0;  // aborts the transfer
  }
  sink->body.append(data, n);
  return n;
}

void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

#endif

}  // namespace

bool is_web_url(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength || !plain_bytes(url) || !valid_utf8(url)) return false;
  std::size_t rest = 0;
  if (starts_with_nocase(url, "https://"))
    rest = 8;
  else if (starts_with_nocase(url, "http://"))
    rest = 7;
  else
    return false;
  // libcurl reads "https:///x" as the host "x": a host must follow at once.
  if (rest >= url.size() || url[rest] == '/') return false;

#ifndef __EMSCRIPTEN__
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return false;
  auto part = [&](CURLUPart which) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string value = text ? text : "";
    curl_free(text);
    return value;
  };
  // User info ("https://good.example@evil.example/") names one site and opens another.
  if (part(CURLUPART_USER) || part(CURLUPART_PASSWORD)) return false;
  const auto scheme = part(CURLUPART_SCHEME);
  const auto host = part(CURLUPART_HOST);
  return scheme && (*scheme == "http" || *scheme == "https") && host && !host->empty();
#else
  // No libcurl in the browser: the authority (up to the path) must hold no user info.
  const std::string_view authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
  return !authority.empty() && authority.find('@') == std::string_view::npos;
#endif
}

#ifndef __EMSCRIPTEN__
FetchResult fetch_text(const std::string& url, const FetchLimits& limits) {
  FetchResult out;
  if (!is_web_url(url)) {
    out.error = "not an http or https address";
    return out;
  }
  global_init_once();
  CURL* curl = curl_easy_init();
  if (!curl) {
    out.error = "no transfer handle";
    return out;
  }
  Sink sink;
  sink.max = limits.max_bytes;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeout_ms);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts from a worker thread
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (sink.too_long) {
    out.error = "answer longer than " + std::to_string(limits.max_bytes) + " bytes";
  } else if (sink.headers_too_long) {
    out.error = "answer headers longer than " + std::to_string(kMaxHeaderBytes) + " bytes";
  } else if (code == CURLE_OUT_OF_MEMORY && !sink.headers_done) {
    // libcurl refuses a single header line over its own limit with this code.
    out.error = "answer has a header line longer than " + std::to_string(CURL_MAX_HTTP_HEADER) + " bytes";
  } else if (code != CURLE_OK) {
    out.error = curl_easy_strerror(code);
  } else {
    out.ok = true;
    out.body = std::move(sink.body);
  }
  return out;
}

void fetch_text_async(const std::string& url, const FetchLimits& limits, std::function<void(FetchResult)> done) {
  // The thread owns everything it needs: a fetch that was given up may still end.
  std::thread([url, limits, done = std::move(done)] { done(fetch_text(url, limits)); }).detach();
}
#endif

}  // namespace engine::net
